// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "game/window/BoardPainter.h"
#include "platform/FileError.h"
#include "tests/support/Recorder.h"
#include "tests/support/TempDir.h"

using platform::Bitmap;
using window::BoardPainter;

namespace {

// Checks a painter that composes a board of 13 by 12 cells from two sprite sheets in a back buffer
// and copies it to a screen bitmap. The fixture paints one-colour cells into sheets in memory,
// saves them as .bmp files and lets the painter load those, so a test that needs a special pixel
// has to set it before Load. DrawChip changes the back buffer alone, while PutChip, PutMyChara and
// PutMap can also reach the screen, where a callback counts the copies. Tests then read single
// pixels, whose colour tells which chip ended up there.
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kFloorColor = 0x336699;  // map chip 17
constexpr uint32_t kWallColor = 0x884422;   // map chip 1

// Sprite colours of the fixture's character sheet, none of them white.
constexpr uint32_t kHeroDown = 0xC00000, kHeroUp = 0x00C000, kHeroLeft = 0x0000C0, kHeroRight = 0xC0C000;
constexpr uint32_t kEnemy145 = 0x00C0C0, kEnemy146 = 0xC000C0, kEnemy147 = 0x404040;

// The low four bits of a code give the column and the rest the row, 16 cells of 32 pixels to a row
// whatever the sheet's width. Code 97 is column 1, row 6, so its cell starts at (32, 192). The
// loops also stop at the sheet's edge, so a cell that lies partly or wholly outside is cut off.
void FillCell(Bitmap& sheet, int code, uint32_t rgb) {
    const int left = (code & 15) * 32, top = (code >> 4) * 32;
    for (int y = top; y < top + 32 && y < sheet.Height(); ++y)
        for (int x = left; x < left + 32 && x < sheet.Width(); ++x) sheet.SetPixel(x, y, rgb);
}

// The BMP format keeps colours exactly, which the tests for one-bit differences from white rely
// on. A failed ASSERT returns from this helper only; the calling test is marked failed but runs
// on.
void Save(const Bitmap& bitmap, const std::string& path) {
    ASSERT_TRUE(bitmap.Image().save(QString::fromStdString(path), "BMP")) << path;
}

// By default this reads the middle of a cell, away from the corner pixels that some tests alter.
// Cell (2, 3) is read at (80, 112).
uint32_t CellPixel(const Bitmap& b, int x, int y, int dx = 16, int dy = 16) {
    return b.Pixel(x * 32 + dx, y * 32 + dy);
}

bool SameImage(const Bitmap& a, const Bitmap& b) { return a.Image() == b.Image(); }

// Small sheets written by the test into a folder of their own.
class BoardPainterTest : public ::testing::Test {
protected:
    // The map sheet has room for 16 by 16 cells. The character sheet holds 13 by 12, enough for
    // the highest sprite used here: 147 is column 3, row 9. The sheets exist only in memory until
    // Load saves them.
    BoardPainterTest() : mapSheet(512, 512), chrSheet(416, 384) {
        FillCell(mapSheet, board::mcFloor, kFloorColor);
        FillCell(mapSheet, board::mcWall, kWallColor);
        FillCell(chrSheet, 97, kHeroDown);
        FillCell(chrSheet, 98, kHeroUp);
        FillCell(chrSheet, 100, kHeroLeft);
        FillCell(chrSheet, 101, kHeroRight);
        FillCell(chrSheet, 145, kEnemy145);
        FillCell(chrSheet, 146, kEnemy146);
        FillCell(chrSheet, 147, kEnemy147);
    }

    // The callback is set after the sheets are read, so the first load adds nothing to
    // screenCopies. A second call overwrites both files and loads the same painter again.
    void Load() {
        Save(mapSheet, dir / "MAPCHR01.BMP");
        Save(chrSheet, dir / "MYCHR01.BMP");
        painter.LoadSheets(dir.Path() + "/");
        painter.OnScreenChanged([this] { ++screenCopies; });
    }

    // Changes the board's grid only; the picture follows when a test calls PutMap or restores a
    // tile.
    void Fill(uint8_t code) {
        for (uint8_t& cell : game.MapGrid) cell = code;
    }

    TempDir dir;
    Bitmap mapSheet, chrSheet;
    // Members are initialised in the order they are declared, so the view, random source, stages
    // and events must stay above the board that is built from them.
    Recorder view;
    board::SeededRandom random{1};
    board::MemoryStages stages;
    StageEvents events;
    board::Board game{view, random, stages, events};
    BoardPainter painter;
    int screenCopies = 0;
};

// Each case is one pixel in the top row of sprite 97, drawn over a floor cell. The mask is white
// where the sprite is opaque and black where the floor shows through. The two near-white cases
// differ from white in the lowest bit of one channel, so a comparison with any tolerance would
// fail here.
TEST_F(BoardPainterTest, MaskMakesExactlyWhiteTransparentAndEveryOtherColourOpaque) {
    const struct {
        const char* what;
        uint32_t sheet;  // pixel of sprite 97
        uint32_t mask;
        uint32_t drawn;  // over a floor cell
    } kCases[] = {
        {"exactly white shows the floor", kWhite, 0x000000, kFloorColor},
        {"black is opaque", 0x000000, kWhite, 0x000000},
        {"one bit off white (blue) is opaque", 0xFFFFFE, kWhite, 0xFFFFFE},
        {"one bit off white (red) is opaque", 0xFEFFFF, kWhite, 0xFEFFFF},
        {"a colour is opaque", 0x123456, kWhite, 0x123456},
    };
    // Case i sits at (32 + i, 192) on the sheet. Drawn into cell (2, 3), which starts at (64, 96),
    // it lands on (64 + i, 96).
    for (int i = 0; i < int(std::size(kCases)); ++i) chrSheet.SetPixel(32 + i, 192, kCases[i].sheet);
    Load();

    // Mode 1 takes the chip from the map sheet and mode 2 from the character sheet. The floor goes
    // first so that a transparent pixel has a known colour beneath it.
    painter.DrawChip(2, 3, board::mcFloor, 1);
    painter.DrawChip(2, 3, 97, 2);
    for (int i = 0; i < int(std::size(kCases)); ++i) {
        SCOPED_TRACE(kCases[i].what);
        // The mask is laid out like the character sheet, so it is read at sheet coordinates and
        // not at board coordinates.
        EXPECT_EQ(painter.MaskBmp().Pixel(32 + i, 192), kCases[i].mask);
        EXPECT_EQ(painter.BackBmp().Pixel(64 + i, 96), kCases[i].drawn);
    }
    EXPECT_EQ(CellPixel(painter.BackBmp(), 2, 3), kHeroDown) << "the rest of the sprite covers the cell";
}

// The mask has two tones only: it is held at one bit a pixel.
TEST_F(BoardPainterTest, MaskIsHeldAtOneBitAPixel) {
    Load();
    EXPECT_EQ(painter.MaskBmp().Depth(), 1);
}

TEST_F(BoardPainterTest, TransparentSpritePixelsKeepWhatTheCellHeldBefore) {
    // This is pixel (5, 5) within sprite 97, and so also pixel (5, 5) of the back buffer once the
    // sprite is drawn in cell (0, 0).
    chrSheet.SetPixel(32 + 5, 192 + 5, kWhite);
    Load();
    painter.DrawChip(0, 0, board::mcWall, 1);
    painter.DrawChip(0, 0, 97, 2);
    EXPECT_EQ(painter.BackBmp().Pixel(5, 5), kWallColor);
    painter.DrawChip(0, 0, board::mcFloor, 1);
    EXPECT_EQ(painter.BackBmp().Pixel(5, 5), kFloorColor) << "a map chip replaces the cell completely";
}

TEST_F(BoardPainterTest, BackBufferStartsWhiteAndDrawingStaysOffScreen) {
    Load();
    // 13 cells by 32 pixels make 416, and 12 by 32 make 384. The last cell is therefore (12, 11),
    // which is read below as a sample of the untouched buffer.
    EXPECT_EQ(painter.BackBmp().Width(), 416);
    EXPECT_EQ(painter.BackBmp().Height(), 384);
    EXPECT_EQ(painter.MaskBmp().Width(), 416);
    EXPECT_EQ(painter.MaskBmp().Height(), 384);
    EXPECT_EQ(CellPixel(painter.BackBmp(), 12, 11), kWhite);
    painter.DrawChip(4, 4, board::mcWall, 1);
    EXPECT_EQ(CellPixel(painter.BackBmp(), 4, 4), kWallColor);
    // Only the absence of the wall colour is checked, since nothing has been copied to the screen
    // yet and its first content is not what this test is about.
    EXPECT_NE(CellPixel(painter.Screen(), 4, 4), kWallColor);
    EXPECT_EQ(screenCopies, 0);
}

TEST_F(BoardPainterTest, CodeZeroDrawsNothingButPutChipStillCopiesTheBackBuffer) {
    Load();
    painter.DrawChip(1, 1, board::mcWall, 1);
    // The picture is copied here, because the painter goes on working in its own back buffer.
    const Bitmap before = painter.BackBmp();
    painter.DrawChip(1, 1, 0, 1);
    painter.DrawChip(1, 1, 0, 2);
    EXPECT_TRUE(SameImage(painter.BackBmp(), before));

    // Pixel (40, 40) lies in cell (1, 1) but not at its middle, so the comparison of whole images
    // is what shows that the copy wiped it out.
    painter.Screen().SetPixel(40, 40, 0x000000);  // something drawn on the screen only
    painter.PutChip(1, 1, 0, 1);
    EXPECT_EQ(screenCopies, 1);
    EXPECT_TRUE(SameImage(painter.Screen(), painter.BackBmp()));
    EXPECT_EQ(CellPixel(painter.Screen(), 1, 1), kWallColor);
}

TEST_F(BoardPainterTest, PutMapDrawsEnemiesOverTheHeroInSlotOrder) {
    Load();
    Fill(board::mcFloor);
    // Hero and two enemies share one cell, so its final colour depends on drawing order alone.
    // Slot 3 stands on a cell of its own, where a sprite drawn by mistake would replace the floor
    // colour.
    game.MyX = 3, game.MyY = 3, game.MyDir = 1;
    game.Enemy[1] = {.X = 3, .Y = 3, .Chip = 145, .Active = 1};
    game.Enemy[2] = {.X = 3, .Y = 3, .Chip = 146, .Active = 1};
    game.Enemy[3] = {.X = 6, .Y = 6, .Chip = 147, .Active = 0};
    painter.PutMap(game);

    const Bitmap& screen = painter.Screen();
    EXPECT_EQ(CellPixel(screen, 3, 3), kEnemy146) << "the later slot covers the earlier one and the hero";
    EXPECT_EQ(CellPixel(screen, 6, 6), kFloorColor) << "an inactive slot is not drawn";
    EXPECT_EQ(CellPixel(screen, 0, 0), kFloorColor);
    EXPECT_EQ(screenCopies, 1 + 1 + 2) << "board, hero, two active enemies";
}

// Facings 0 to 3 have a sprite each; values outside that range fall back to the one facing down.
// No sprite colour is white, so each drawing fully covers the sprite before it in the same cell.
TEST_F(BoardPainterTest, HeroSpriteFollowsTheFacing) {
    const struct {
        int32_t dir;
        uint32_t colour;
    } kCases[] = {{0, kHeroUp},   {1, kHeroDown},  {2, kHeroLeft}, {3, kHeroRight},
                  {4, kHeroDown}, {-1, kHeroDown}, {99, kHeroDown}};
    Load();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dir);
        game.MyDir = c.dir;
        painter.PutMyChara(game, 5, 7, 1);
        EXPECT_EQ(CellPixel(painter.Screen(), 5, 7), c.colour);
    }
}

TEST_F(BoardPainterTest, PutMyCharaShowZeroRestoresTheGridTileAndOtherValuesDrawNothing) {
    Load();
    Fill(board::mcWall);
    // The grid is stored row by row, 13 cells to a row, so cell (5, 7) is index 96. It is the only
    // floor tile among walls, which means a tile restored from a wrong index would show the wall
    // colour.
    game.MapGrid[5 + 13 * 7] = board::mcFloor;
    game.MyDir = 1;
    painter.PutMyChara(game, 5, 7, 1);
    ASSERT_EQ(CellPixel(painter.Screen(), 5, 7), kHeroDown);

    painter.PutMyChara(game, 5, 7, 0);
    EXPECT_EQ(CellPixel(painter.Screen(), 5, 7), kFloorColor);
    EXPECT_EQ(CellPixel(painter.BackBmp(), 5, 7), kFloorColor);

    const Bitmap back = painter.BackBmp();
    const int copies = screenCopies;
    // The copy count is compared as well as the picture, because a needless copy of an unchanged
    // buffer would leave the images equal.
    for (uint8_t show : {2, 255}) {
        painter.PutMyChara(game, 5, 7, show);
        EXPECT_TRUE(SameImage(painter.BackBmp(), back)) << int(show);
        EXPECT_EQ(screenCopies, copies) << int(show);
    }
}

TEST_F(BoardPainterTest, FirstPutMapShowsWhiteForEmptyCellsAndLaterOnesKeepTheOldPicture) {
    Load();
    Fill(board::mcNone);
    game.MapGrid[0] = board::mcWall;
    // The hero is put in the last cell, away from the two cells whose pixels are read.
    game.MyX = 12, game.MyY = 11;
    painter.PutMap(game);
    EXPECT_EQ(CellPixel(painter.Screen(), 0, 0), kWallColor);
    EXPECT_EQ(CellPixel(painter.Screen(), 6, 5), kWhite);

    // Emptying a cell in the grid does not erase it from the back buffer, which keeps its content
    // between calls of PutMap.
    game.MapGrid[0] = board::mcNone;
    painter.PutMap(game);
    EXPECT_EQ(CellPixel(painter.Screen(), 0, 0), kWallColor) << "code 0 leaves the last picture";
}

TEST_F(BoardPainterTest, MaskOnScreenForTheDiagnosticButton) {
    // One opaque pixel beside an untouched white one gives both tones of the mask next to each
    // other.
    chrSheet.SetPixel(0, 0, 0x000000);
    Load();
    painter.ShowMask();
    EXPECT_EQ(painter.Screen().Pixel(0, 0), kWhite) << "opaque sheet pixel";
    EXPECT_EQ(painter.Screen().Pixel(1, 0), 0x000000u) << "white sheet pixel";
}

// Nothing the sheets or the codes hold makes a copy leave its bitmaps.
TEST_F(BoardPainterTest, SmallSheetsAndWildCodesStayInsideTheBitmaps) {
    // At 40 by 40 the map sheet holds only a strip of the wall chip, which starts at (32, 0): 8
    // columns of its 32, at full height. That is why (7, 31) is drawn below and (8, 0) stays
    // white. Sprite 97 would start at (32, 192), wholly outside a sheet of 20 by 10.
    mapSheet = Bitmap(40, 40, kWallColor);
    chrSheet = Bitmap(20, 10, 0x000000);
    Load();
    // The floor chip starts at (32, 32), so the sheet holds just 8 by 8 pixels of it, which do not
    // reach the middle pixel read below. Code 255 would start at (480, 480), outside both sheets.
    painter.DrawChip(0, 0, board::mcFloor, 1);
    painter.DrawChip(0, 0, 255, 1);
    painter.DrawChip(0, 0, 255, 2);
    EXPECT_EQ(CellPixel(painter.BackBmp(), 0, 0), kWhite) << "codes outside the sheets copy nothing";

    painter.DrawChip(0, 0, board::mcWall, 1);
    EXPECT_EQ(painter.BackBmp().Pixel(0, 0), kWallColor);
    EXPECT_EQ(painter.BackBmp().Pixel(7, 31), kWallColor) << "the part the sheet holds";
    EXPECT_EQ(painter.BackBmp().Pixel(8, 0), kWhite) << "beyond the sheet's edge";

    // The first four cells lie one step past each edge: column 13 would start at x 416, which is
    // already the buffer's width. The last two are far outside.
    for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {13, 0}, {0, 12}, {-100, 5000}, {400, 400}}) {
        painter.PutChip(x, y, board::mcWall, 1);
        painter.PutChip(x, y, 97, 2);
    }
    EXPECT_EQ(CellPixel(painter.BackBmp(), 12, 11), kWhite);
}

// A second load starts from white bitmaps: nothing of the first sheets or of
// what was drawn with them shows where the new, smaller sheets reach nowhere.
TEST_F(BoardPainterTest, ReloadingSmallerSheetsLooksLikeAFreshPainter) {
    chrSheet.SetPixel(400, 380, 0x000000);
    Load();
    // Leaves a drawing in the last cell, which the second load has to clear back to white.
    painter.DrawChip(12, 11, board::mcWall, 1);
    mapSheet = Bitmap(40, 40, kWallColor);
    chrSheet = Bitmap(20, 10, 0x000000);
    Load();
    // The fresh painter reads the same folder, where the second Load has overwritten the first
    // pair of files, so both painters have seen the same small sheets last.
    BoardPainter fresh;
    fresh.LoadSheets(dir.Path() + "/");
    EXPECT_TRUE(SameImage(painter.MaskBmp(), fresh.MaskBmp()));
    EXPECT_TRUE(SameImage(painter.BackBmp(), fresh.BackBmp()));
    EXPECT_EQ(CellPixel(painter.BackBmp(), 12, 11), kWhite);
    EXPECT_EQ(painter.MaskBmp().Pixel(400, 380), kWhite) << "beyond the new sheet";
}

TEST_F(BoardPainterTest, AMissingSheetNamesTheFileAndLeavesThePainterUnready) {
    const struct {
        const char* what;
        bool map, chr;
        const char* missing;
    } kCases[] = {
        {"no map chip sheet", false, true, "MAPCHR01.BMP"},
        {"no character sheet", true, false, "MYCHR01.BMP"},
    };
    // Each case gets an empty folder and a new painter, so neither a file nor a loaded sheet can
    // carry over. In the second case the map sheet is there and still the painter must not become
    // ready.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        TempDir folder;
        if (c.map) Save(mapSheet, folder / "MAPCHR01.BMP");
        if (c.chr) Save(chrSheet, folder / "MYCHR01.BMP");
        BoardPainter fresh;
        try {
            fresh.LoadSheets(folder.Path() + "/");
            // This records a failure without leaving the loop, so Ready and the remaining case are
            // still checked.
            ADD_FAILURE() << "no error";
        } catch (const platform::FileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.missing), std::string::npos) << e.what();
        }
        EXPECT_FALSE(fresh.Ready());
    }
}

TEST_F(BoardPainterTest, AFileThatIsNoBitmapIsAnError) {
    TempDir folder;
    Save(mapSheet, folder / "MAPCHR01.BMP");
    // The two letters are the signature of a .bmp, but five bytes are too few even for its 14-byte
    // file header. The file exists, yet it must fail with the same error type as a missing one.
    folder.Write("MYCHR01.BMP", {'B', 'M', 1, 2, 3});
    BoardPainter fresh;
    EXPECT_THROW(fresh.LoadSheets(folder.Path() + "/"), platform::FileError);
    EXPECT_FALSE(fresh.Ready());
}

}  // namespace
