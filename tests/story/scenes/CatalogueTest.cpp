// SPDX-License-Identifier: MIT
#include "tests/story/scenes/SceneFixture.h"

using namespace story;

// Checks the story scenes picture by picture: it shows a scene through the fixture and compares
// single pixels, or the whole returned image, with what that scene must contain. The table
// kPictures drives the broadest test, pairing the three numbers that pick a picture with points
// and their colours. The other tests cover numbers that draw nothing, numbers that share one
// picture, arguments a picture must ignore, and fine detail such as text and rings. At reads the
// canvas, so a pixel check refers to the latest Show call.
class CatalogueTest : public SceneTest {};

namespace {

// Marks a probe that must show the pattern tile.
constexpr uint32_t kTile = 0xFF000000;

// The three numbers go to Show in the order type, sub, fill. In the table, sub tells the three
// doors of type 3 apart, and fill the backgrounds of type 2: clouds at 0, pattern at 1, white at
// 2.
struct ScenePicture {
    const char* what;
    int32_t type, sub, fill;
    std::vector<Probe> probes;
};

// Column just right of the picture's middle, as the picture covers x 150 to 449. The exact mirror
// of C - n is therefore C + n - 1: the door frame's dark edges are probed at C - 49 = 251 and C +
// 48 = 348.
const int C = 300;

// Where an edge matters, probes sit on both sides of it: the entrance's gap is black at y 122
// while the rim is still silver at 121. Rows of one type pin what differs: the outer handle runs
// from 215 to 226 for variant 0 and from 225 to 236 for variant 1. When a shape moves, move both
// probes of a pair, or the edge is no longer pinned.
const ScenePicture kPictures[] = {
    {"elder before the sky",
     1,
     0,
     0,
     {{"sky", 155, 105, clAqua},
      {"sun above the cloud", 230, 114, clRed},
      {"cloud on the left", 215, 132, clWhite},
      {"no cloud on the right", 425, 132, clAqua},
      {"left sleeve", C - 47, 265, clWhite},
      {"right sleeve", C + 47, 265, clWhite}}},
    {"elder ignores the pattern switch", 1, 0, 1, {{"sky", 155, 105, clAqua}, {"sun", 230, 114, clRed}}},
    {"hero before the clouds",
     2,
     0,
     0,
     {{"sky", 155, 105, clAqua},
      {"no sun", 230, 114, clAqua},
      {"cloud on the right", 425, 132, clWhite},
      {"body", C - 35, 250, clLime}}},
    {"hero before the pattern",
     2,
     0,
     1,
     {{"pattern", 155, 105, kTile}, {"pattern right", 440, 120, kTile}, {"head", C, 160, clWhite}}},
    {"hero on white",
     2,
     0,
     2,
     {{"white", 155, 105, clWhite}, {"no sun", 230, 114, clWhite}, {"hand", C + 57, 285, clYellow}}},
    {"castle entrance",
     3,
     0,
     0,
     {{"wall", 155, 105, kTile},
      {"transom rim", C - 45, 165, clSilver},
      {"transom glass", C - 30, 150, clYellow},
      {"glass just above the frame", C - 30, 167, clYellow},
      {"mullion", C - 5, 140, clSilver},
      {"gap through the transom", C, 125, clBlack},
      {"gap's left column", C - 1, 125, clBlack},
      {"gap starts at 122", C, 122, clBlack},
      {"rim above the gap", C, 121, clSilver},
      {"frame top at 168", C - 30, 168, clSilver},
      {"frame's dark edge", C - 49, 250, clBlack},
      {"frame's dark edge right", C + 48, 250, clBlack},
      {"frame outline", C - 50, 250, clSilver},
      {"leaf", C - 45, 250, clSilver},
      {"upper left panel", C - 25, 190, clYellow},
      {"lower right panel", C + 25, 285, clYellow},
      {"outer handle", C - 10, 220, clBlack},
      {"inner handle", C - 8, 220, clBlack},
      {"between the handle outlines", C - 9, 220, clSilver},
      {"inside the handle", C - 5, 220, clSilver},
      {"no handle lower down", C - 10, 232, clSilver},
      {"above the handle", C - 5, 214, clSilver},
      {"outer handle's top", C - 5, 215, clBlack},
      {"inner handle's top", C - 5, 217, clBlack},
      {"inner handle's bottom", C - 5, 224, clBlack},
      {"outer handle's bottom", C - 5, 226, clBlack},
      {"below the handle", C - 5, 227, clSilver}}},
    {"treasure room door",
     3,
     1,
     0,
     {{"no transom", C - 30, 150, kTile},
      {"frame top at 166", C - 30, 166, clSilver},
      {"dark row under it", C - 30, 167, clBlack},
      {"wall above the frame", C - 30, 165, kTile},
      {"gap from 168", C, 168, clBlack},
      {"no gap above", C, 160, kTile},
      {"handle ten lower", C - 10, 232, clBlack},
      {"no handle higher up", C - 10, 220, clSilver},
      {"above the handle", C - 5, 224, clSilver},
      {"outer handle's top", C - 5, 225, clBlack},
      {"outer handle's bottom", C - 5, 236, clBlack},
      {"below the handle", C - 5, 237, clSilver},
      {"no sign", C - 49, 131, kTile}}},
    {"emergency exit",
     3,
     2,
     0,
     {{"sign outline", C - 51, 140, clBlack},
      {"sign", C - 49, 131, clWhite},
      {"left lamp", C - 40, 140, clLime},
      {"right lamp", C + 40, 140, clLime},
      {"text on lime", C - 17, 132, clLime},
      {"handle ten lower", C - 10, 232, clBlack}}},
    {"treasure room",
     4,
     0,
     0,
     {{"back wall", 440, 120, kTile},
      {"left wall", 155, 140, kTile},
      {"floor at the seed", 152, 298, clAqua},
      {"floor", 440, 290, clAqua},
      {"floor under the slanted foot", 155, 249, clAqua},
      {"chest front", C + 35, 170, clYellow},
      {"chest side", C + 105, 170, clYellow},
      {"chest top", C + 55, 155, clYellow},
      {"plate", C + 78, 185, clWhite},
      {"wall through the case", C + 45, 135, kTile},
      {"hero's head", C, 215, clWhite},
      {"hero's body", C, 290, clLime},
      {"side door", 168, 200, clSilver},
      {"door panel", 178, 135, clYellow},
      {"door handle", 190, 166, clWhite},
      {"gap between the leaves", 192, 150, clBlack},
      {"lintel strip", 190, 102, clWhite},
      {"lamp", 175, 101, clLime},
      {"joint on the left wall", 152, 105, clWhite},
      {"slanted joint", C - 30, 168, clWhite}}},
    {"crowd at the notice board",
     8,
     0,
     0,
     {{"sky", 155, 105, clAqua},
      {"board frame", 185, 135, clOlive},
      {"name plate", C - 35, 135, clWhite},
      {"poster", C, 172, clYellow},
      {"middle head", C, 200, clWhite},
      {"middle body", C, 290, clLime},
      {"last body drawn last", 375, 280, clBlack},
      {"fourth over third", 320, 280, clBlack},
      {"first body's left edge", 155, 280, clBlack}}},
    {"notice board",
     9,
     0,
     0,
     {{"sky", 155, 105, clAqua},
      {"board face", 200, 150, clWhite},
      {"left post", 207, 285, clOlive},
      {"sky under the board", 160, 285, clAqua},
      {"poster", C - 45, 225, clYellow}}},
    {"sky",
     10,
     0,
     0,
     {{"sky", 155, 295, clAqua},
      {"sun", 390, 155, clRed},
      {"left cloud", 195, 190, clWhite},
      {"big cloud", C, 215, clWhite}}},
    {"castle",
     13,
     0,
     0,
     {{"ground", 440, 290, clLime},
      {"sky", 440, 110, clAqua},
      {"horizon", 440, 220, clBlack},
      {"left tower", C - 45, 200, clWhite},
      {"right tower", C + 45, 200, clWhite},
      {"tower window", C - 45, 170, clAqua},
      {"tower band", C + 45, 175, clYellow},
      {"sky inside the roof", C - 45, 157, clAqua},
      {"keep", C - 5, 175, clWhite},
      {"wall pattern", C - 20, 200, kTile},
      {"pattern over the wall's edge", C - 35, 200, kTile},
      {"arch", C - 2, 218, clWhite},
      {"gate", C - 3, 225, clWhite},
      {"gate outline", C - 5, 224, clBlack},
      {"road", C, 270, clYellow},
      {"side road", 160, 245, clYellow},
      {"far end of the side road", 155, 225, clYellow},
      {"left pennant", C - 39, 140, clLime},
      {"middle pennant", C + 5, 130, clBlue},
      {"right pennant", C + 49, 140, clFuchsia},
      {"cloud", 245, 121, clWhite}}},
    {"crystal in a thought",
     14,
     0,
     0,
     {{"sky", 440, 290, clAqua},
      {"bubble", 170, 130, clWhite},
      {"cushion", 175, 165, clYellow},
      {"small bubble 1", 230, 195, clWhite},
      {"small bubble 2", 250, 207, clWhite},
      {"small bubble 3", 265, 220, clWhite},
      {"head", C, 230, clWhite},
      {"body", C, 295, clLime},
      {"eye", C - 10, 265, clWhite},
      {"left pupil", C - 14, 253, clBlack},
      {"right pupil", C + 6, 253, clBlack}}},
    {"key",
     15,
     0,
     0,
     {{"ground", 440, 290, clOlive},
      {"lime strip", 160, 200, clLime},
      {"strip's white edge", 180, 150, clWhite},
      {"beam at the seed", 185, 105, clWhite},
      {"beam", 240, 150, clWhite},
      {"above the beam", 240, 110, clOlive},
      {"below the beam", 240, 185, clOlive},
      {"glow", C, 170, clYellow},
      {"bottom edge, upper row", C, 297, clBlack},
      {"bottom edge, lower row", C, 298, clBlack},
      {"ground above the edge", C, 296, clOlive},
      {"bow", 362, 160, clWhite},
      {"inlay", 370, 140, clBlue},
      {"shaft over the glow", C, 209, clWhite},
      {"bit", 210, 252, clWhite}}},
};

}  // namespace

TEST_F(CatalogueTest, EveryPictureHasItsMainRegionsInTheirColours) {
    for (const ScenePicture& pic : kPictures) {
        Show(pic.type, pic.sub, pic.fill, 4);
        for (const Probe& p : pic.probes) {
            // The tile has no single colour, so the expected value depends on the position and is
            // looked up for each probe. The marker works only while no real colour in the table
            // equals kTile.
            const uint32_t want = p.color == kTile ? TileAt(p.x, p.y) : p.color;
            EXPECT_EQ(At(p.x, p.y), want) << pic.what << ": " << p.what << " at " << p.x << "," << p.y;
        }
    }
}

TEST_F(CatalogueTest, TypesOutsideTheCatalogueDrawNothing) {
    const QImage cleared = Cleared();
    // 0 and 16 lie directly outside the numbers 1 to 15, and the last value is the smallest
    // int32_t. It is written as a subtraction because 2147483648 does not fit a 32-bit int: the
    // plain literal would get a wider type, and the braced list needs one common type.
    for (const int32_t type : {0, -1, 16, 100, -2147483647 - 1}) EXPECT_EQ(Show(type), cleared) << "type " << type;
}

TEST_F(CatalogueTest, SkyTypesAreOnePicture) {
    const QImage ten = Show(10);
    // Without this check the two comparisons below would also hold if all three types drew
    // nothing.
    EXPECT_NE(ten, Cleared());
    EXPECT_EQ(Show(11), ten);
    EXPECT_EQ(Show(12), ten);
}

TEST_F(CatalogueTest, OnlyTypeThreeReadsTheVariantAndOnlyTypeTwoTheBackground) {
    // Types 2 and 3 are not listed because each reads one of the two numbers. Each comparison
    // below changes a single argument of the base, so a failure tells which number had an effect.
    for (const int32_t type : {1, 4, 5, 8, 9, 13, 14, 15}) {
        const QImage base = Show(type, 0, 0);
        EXPECT_EQ(Show(type, 2, 0), base) << "type " << type << " with variant 2";
        EXPECT_EQ(Show(type, 0, 1), base) << "type " << type << " with pattern switch";
    }
}

TEST_F(CatalogueTest, NoticeBoardCarriesTextOnlyWithoutTheCrowd) {
    // Counts black pixels in rows top to bottom - 1 and columns 251 to 348 of the picture that is
    // on the canvas at the time of the call.
    const auto inkOnPoster = [&](int top, int bottom) {
        int ink = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = C - 49; x < C + 49; ++x) ink += At(x, y) == clBlack;
        return ink;
    };
    Show(9);
    EXPECT_GT(inkOnPoster(171, 229), 0) << "rows of text";
    Show(8);
    // The range ends after row 184, above the heads, since black in the crowd's drawing could
    // otherwise be counted as ink.
    EXPECT_EQ(inkOnPoster(171, 185), 0) << "empty poster above the heads";
    // The name plate is written in both.
    int plate = 0;
    // Counts over 16 rows of 50 columns, 800 pixels, on the canvas that Show(8) left. Asking for
    // more than 20 keeps a few stray black pixels from passing as writing.
    for (int y = 130; y < 146; ++y)
        for (int x = C - 25; x < C + 25; ++x) plate += At(x, y) == clBlack;
    EXPECT_GT(plate, 20);
}

// The rows lie closer than their cells are high, and a full stop sits at the
// foot of its cell: every pixel a row writes on its own must show on the poster.
TEST_F(CatalogueTest, EveryRowOfTheNoticeShowsItsWriting) {
    const struct {
        int y;
        const char* text;
    } kRows[] = {
        {175, "．．\u3000．．．．\u3000\u3000 "}, {183, "．．．．．．．．\u3000･"},
        {191, "．．．．．．．．\u3000･"},         {199, "\u3000．．．．．．．\u3000･"},
        {207, "\u3000．．\u3000．．．．\u3000 "},
    };
    Show(9);
    for (const auto& row : kRows) {
        // A new canvas for each row keeps the other rows away, so the black found here is this
        // row's ink before a neighbour could cover it. The text goes to the same position as on
        // the poster, so one x,y names the same pixel in both.
        platform::Canvas alone(562, 405, clYellow);
        alone.SetBrushColor(clYellow);
        alone.SetFontSize(8);
        alone.TextOut(C - 30, row.y, row.text);
        int ink = 0, missing = 0;
        // A black pixel of the lone row adds one to ink, and one to missing if the scene has
        // another colour there. Black that only the scene has is ignored, as it may belong to
        // another row.
        for (int y = 0; y < alone.Height(); ++y)
            for (int x = 0; x < alone.Width(); ++x)
                if (alone.Pixel(x, y) == clBlack) ++ink, missing += At(x, y) != clBlack;
        // With no ink at all nothing could be missing, and the next check would pass without
        // testing anything.
        EXPECT_GT(ink, 0) << "row at " << row.y;
        EXPECT_EQ(missing, 0) << "of " << ink << " pixels of ink, row at " << row.y;
    }
}

TEST_F(CatalogueTest, CrystalRingsAreConcentric) {
    Show(14);
    // Ring r lies in the box (200-r, 150-r)-(200+r, 150+r): its four extreme
    // pixels are white, and the pixel just inside the outer ones is aqua.
    for (const int r : {10, 8, 6, 4, 2}) {
        // For r = 10 the four points are x 190 and 209 on row 150, and y 140 and 159 on column
        // 199. The right and bottom ends are one less than 200 + r and 150 + r because the box
        // excludes its last edge.
        EXPECT_EQ(At(200 - r, 150), clWhite) << "left of ring " << r;
        EXPECT_EQ(At(199 + r, 150), clWhite) << "right of ring " << r;
        EXPECT_EQ(At(199, 150 - r), clWhite) << "top of ring " << r;
        EXPECT_EQ(At(199, 149 + r), clWhite) << "bottom of ring " << r;
        // Rings are 2 apart, so one aqua pixel lies between neighbours: 191 between ring 10 at 190
        // and ring 8 at 192. Ring 2 has no smaller ring inside it and is left out.
        if (r > 2) {
            EXPECT_EQ(At(201 - r, 150), clAqua) << "inside ring " << r;
            EXPECT_EQ(At(198 + r, 150), clAqua) << "inside ring " << r;
        }
    }
    EXPECT_EQ(At(189, 150), clAqua) << "crystal outside the outermost ring";
}
