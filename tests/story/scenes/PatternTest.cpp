// SPDX-License-Identifier: MIT
#include <filesystem>

#include "platform/FileError.h"
#include "platform/Path.h"
#include "platform/qt/Bitmap.h"
#include "tests/story/scenes/SceneFixture.h"

using namespace story;
using platform::BrushStyle;

// Checks how FillPattern paints a box with the tile from MiniTail.bmp, and what scenes do when
// that file is absent or cannot be read. Tests rewrite or delete the file in a tile folder, or use
// a drawer without a tile, and then compare the canvas. A failed fill must throw FileError, paint
// nothing and leave a solid white brush. Tests that draw a scene by hand call SetRecord and
// ClearScene before DrawScene.
class PatternTest : public SceneTest {};

namespace {

void ExpectWhiteBrush(const platform::Canvas& canvas, const std::string& what) {
    EXPECT_EQ(canvas.BrushKind(), BrushStyle::Solid) << what;
    EXPECT_EQ(canvas.BrushColor(), clWhite) << what;
}

}  // namespace

TEST_F(PatternTest, PatternFillsItsBoxTiledFromTheWindowOrigin) {
    // Red beforehand, so that the white brush found at the end must have been set by the fill.
    canvas_.SetBrushColor(clRed);
    Drawer().FillPattern(153, 104, 260, 181);
    for (int y = 0; y < canvas_.Height(); ++y)
        for (int x = 0; x < canvas_.Width(); ++x) {
            const bool in = x >= 153 && x < 260 && y >= 104 && y < 181;
            // The tile pixel is chosen by window position, not by distance from the box corner.
            // Right 260 and bottom 181 are exclusive and must stay black.
            ASSERT_EQ(At(x, y), in ? TileAt(x, y) : clBlack) << x << "," << y;
        }
    ExpectWhiteBrush(canvas_, "after a fill");
}

TEST_F(PatternTest, PatternBoxesSideBySideJoinWithoutASeam) {
    Drawer().FillPattern(150, 100, 223, 300);
    // Starts at the column where the first box ends: 222 belongs to the first box, 223 to this
    // one.
    Drawer().FillPattern(223, 100, 450, 300);
    const QImage twoBoxes = canvas_.Image();
    canvas_ = platform::Canvas(562, 405, clBlack);
    Drawer().FillPattern(150, 100, 450, 300);
    EXPECT_EQ(twoBoxes, canvas_.Image());
    for (int y = 100; y < 300; ++y) {
        ASSERT_EQ(At(222, y), TileAt(222, y)) << y;
        ASSERT_EQ(At(223, y), TileAt(223, y)) << y;
    }
}

TEST_F(PatternTest, EmptyPatternBoxDrawsNothingButStillReadsTheFile) {
    const QImage before = canvas_.Image();
    Drawer().FillPattern(200, 150, 200, 250);
    Drawer().FillPattern(200, 150, 260, 150);
    EXPECT_EQ(canvas_.Image(), before);
    // A box of zero width still throws without the tile, so skipping the load for an empty box
    // would change behaviour that callers can see.
    EXPECT_THROW(DrawerWithoutTile().FillPattern(200, 150, 200, 250), platform::FileError);
}

TEST_F(PatternTest, PatternFileIsReadAnewOnEveryCall) {
    Drawer().FillPattern(150, 100, 200, 150);
    // The last argument selects a tile design, and TileAt takes the same number to predict it.
    // Changing the file between two fills exposes a tile that was kept in memory.
    WriteTile(TileFolder() + "MiniTail.bmp", 1);
    Drawer().FillPattern(200, 100, 250, 150);
    EXPECT_EQ(At(170, 120), TileAt(170, 120, 0)) << "first box keeps the first tile";
    EXPECT_EQ(At(220, 120), TileAt(220, 120, 1)) << "second box has the new tile";
    std::filesystem::remove(TileFolder() + "MiniTail.bmp");
    EXPECT_THROW(Drawer().FillPattern(250, 100, 300, 150), platform::FileError);
}

// One drawer, as the story window keeps for the pictures of a run: each fill
// takes the file as it is at that moment, changed, gone or back again.
TEST_F(PatternTest, OneDrawerReadsTheFileAnewAtEveryFill) {
    // The same object does all four fills, so a tile cached inside the drawer would show up. It
    // must also go on working after the fill that throws.
    SceneDrawer drawer = Drawer();
    drawer.FillPattern(150, 100, 200, 150);
    WriteTile(TileFolder() + "MiniTail.bmp", 1);
    drawer.FillPattern(200, 100, 250, 150);
    EXPECT_EQ(At(170, 120), TileAt(170, 120, 0)) << "the first box keeps the first tile";
    EXPECT_EQ(At(220, 120), TileAt(220, 120, 1)) << "the second box has the changed tile";
    std::filesystem::remove(TileFolder() + "MiniTail.bmp");
    EXPECT_THROW(drawer.FillPattern(250, 100, 300, 150), platform::FileError);
    WriteTile(TileFolder() + "MiniTail.bmp", 2);
    drawer.FillPattern(300, 100, 350, 150);
    EXPECT_EQ(At(320, 120), TileAt(320, 120, 2)) << "a tile that is back is read";
}

TEST_F(PatternTest, MissingOrUnreadablePatternRaisesAndLeavesTheBrushWhite) {
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;  // empty: no file at all
    } kCases[] = {
        {"missing", {}},
        {"not a bitmap", {'h', 'e', 'l', 'l', 'o'}},
        {"header only", {'B', 'M', 0x36, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0}},
    };
    for (const auto& k : kCases) {
        // A new folder for each case, so the file written for one cannot be found by the next.
        TempDir folder;
        if (!k.bytes.empty()) folder.Write("MiniTail.bmp", k.bytes);
        canvas_ = platform::Canvas(562, 405, clBlack);
        const QImage before = canvas_.Image();
        canvas_.SetBrushColor(clRed);
        SceneDrawer drawer(canvas_, ani_, folder.Path() + "/");
        try {
            drawer.FillPattern(150, 100, 450, 300);
            // Reached only if the fill did not throw; without it a silent success would pass the
            // test.
            ADD_FAILURE() << k.what << ": no error";
        } catch (const platform::FileError& e) {
            EXPECT_NE(std::string(e.what()).find("MiniTail.bmp"), std::string::npos) << k.what;
        }
        EXPECT_EQ(canvas_.Image(), before) << k.what;
        ExpectWhiteBrush(canvas_, k.what);
    }
}

TEST_F(PatternTest, PatternPicturesStopAtTheirFirstPatternFill) {
    const QImage cleared = Cleared();
    // Pictures whose first step is a pattern fill show nothing of their own;
    // the castle door shows only the blue wall it lays first.
    const struct {
        const char* what;
        int32_t type, sub, fill;
        bool blueWall;
    } kCases[] = {
        {"figure on the pattern", 2, 0, 1, false}, {"treasure room", 4, 0, 0, false},
        {"castle entrance", 3, 0, 0, true},        {"treasure room door", 3, 1, 0, true},
        {"emergency exit", 3, 2, 0, true},
    };
    for (const auto& k : kCases) {
        SetRecord(k.type, k.sub, k.fill);
        canvas_ = platform::Canvas(562, 405, clBlack);
        SceneDrawer drawer = DrawerWithoutTile();
        drawer.ClearScene();
        EXPECT_THROW(drawer.DrawScene(), platform::FileError) << k.what;
        ExpectWhiteBrush(canvas_, k.what);
        // Without the blue wall nothing may be painted, so the whole image must equal the cleared
        // one. The door pictures differ from it by the wall and are compared pixel by pixel below.
        if (!k.blueWall) {
            EXPECT_EQ(canvas_.Image(), cleared) << k.what;
            continue;
        }
        for (int y = 0; y < 405; ++y)
            for (int x = 0; x < 562; ++x) {
                const bool picture = x >= 150 && x < 450 && y >= 100 && y < 300;
                // QImage::pixel returns the alpha in the top byte. The mask removes it before
                // PixelOf turns the colour into the form that At returns.
                const uint32_t want = picture ? clBlue : platform::PixelOf(cleared.pixel(x, y) & 0xFFFFFF);
                ASSERT_EQ(At(x, y), want) << k.what << " at " << x << "," << y;
            }
    }
}

TEST_F(PatternTest, CastleWithoutPatternStopsBeforeTheGate) {
    SetRecord(13);
    SceneDrawer drawer = DrawerWithoutTile();
    drawer.ClearScene();
    EXPECT_THROW(drawer.DrawScene(), platform::FileError);
    // The points from the pattern onwards repeat those of the complete castle with other colours:
    // C - 20, 200 is tile there and white here, and the road at C, 270 is still lime ground. What
    // was drawn before the failed fill stays.
    const Probe kProbes[] = {
        {"ground", 440, 290, clLime},
        {"sky", 440, 110, clAqua},
        {"left tower", C - 45, 200, clWhite},
        {"right tower's band", C + 45, 175, clYellow},
        {"keep window", C, 160, clAqua},
        {"wall without pattern", C - 20, 200, clWhite},
        {"no gate outline", C - 5, 224, clWhite},
        {"no road", C, 270, clLime},
        {"no side road", 160, 245, clLime},
        {"no left flag", C - 40, 140, clAqua},
        {"no cloud", 245, 121, clAqua},
    };
    for (const Probe& p : kProbes) EXPECT_EQ(At(p.x, p.y), p.color) << p.what;
}

TEST_F(PatternTest, PicturesWithoutPatternNeedNoFile) {
    // Types 3, 4 and 13 and type 2 with fill 1 are absent because they need the tile. Type 1
    // appears with fill 1 because it ignores that number.
    const struct {
        int32_t type, fill;
    } kCases[] = {{1, 0}, {1, 1},  {2, 0},  {2, 2},  {5, 0},  {6, 0},  {7, 0}, {8, 0},
                  {9, 0}, {10, 0}, {11, 0}, {12, 0}, {14, 0}, {15, 0}, {0, 0}, {16, 0}};
    for (const auto& k : kCases) {
        const QImage withTile = Show(k.type, 0, k.fill);
        SetRecord(k.type, 0, k.fill);
        canvas_ = platform::Canvas(562, 405, clBlack);
        SceneDrawer drawer = DrawerWithoutTile();
        drawer.ClearScene();
        EXPECT_NO_THROW(drawer.DrawScene()) << "type " << k.type;
        // Comparing with the picture drawn with a tile present also rules out a scene that reads
        // the file and quietly does without it.
        EXPECT_EQ(canvas_.Image(), withTile) << "type " << k.type << " fill " << k.fill;
    }
}

TEST_F(PatternTest, ProductTileLiesBesideTheExecutableAndHasNoBlack) {
    const std::string path = platform::ExeFolder() + "MiniTail.bmp";
    platform::Bitmap tile;
    ASSERT_NO_THROW(tile.LoadFromFile(path)) << "the build places the tile beside the program";
    // Must stop the test here: a tile of zero width or height would make the remainders at the end
    // divide by zero.
    ASSERT_FALSE(tile.Empty());
    int black = 0;
    bool plain = true;
    for (int y = 0; y < tile.Height(); ++y)
        for (int x = 0; x < tile.Width(); ++x) {
            black += tile.Pixel(x, y) == 0x000000;
            // Stays true only if every pixel equals the one at 0,0.
            plain &= tile.Pixel(x, y) == tile.Pixel(0, 0);
        }
    EXPECT_EQ(black, 0) << "fills stop at black; the wall must not";
    EXPECT_FALSE(plain) << "a pattern, not one colour";
    // The drawer made for the product reads exactly that file.
    SceneDrawer(canvas_, ani_).FillPattern(150, 100, 450, 300);
    // Steps of 7 and 5 sample 29 rows of 60 columns, 1740 points instead of 60000. The remainders
    // repeat the tile from the window origin, so x 150 does not start a new tile unless the width
    // divides 150.
    for (int y = 100; y < 300; y += 7)
        for (int x = 150; x < 450; x += 5)
            ASSERT_EQ(At(x, y), platform::PixelOf(tile.Pixel(x % tile.Width(), y % tile.Height()))) << x << "," << y;
}
