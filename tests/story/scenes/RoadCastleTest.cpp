// SPDX-License-Identifier: MIT
#include "tests/story/scenes/SceneFixture.h"

using namespace story;

// Checks the door pictures of type 3 and the path pictures of types 5 to 7. The doors are compared
// as whole images, the paths by single pixels read with At, which sees whatever the latest Show
// drew.
class RoadCastleTest : public SceneTest {};

TEST_F(RoadCastleTest, CastleDoorVariantsBeyondTwoDrawAsTheTreasureRoomDoor) {
    const QImage one = Show(3, 1);
    for (const int32_t variant : {3, -1, 99}) EXPECT_EQ(Show(3, variant), one) << variant;
    // Without this, a drawer that ignored the variant altogether would pass.
    EXPECT_NE(Show(3, 0), one);
}

TEST_F(RoadCastleTest, EmergencyExitAddsOnlyTheSign) {
    const QImage door = Show(3, 1);
    const QImage exit = Show(3, 2);
    const platform::Rect changed = Difference(door, exit);
    // Equal pictures give the box (562, 405)-(0, 0), which would pass Inside below, so this check
    // is the one that proves a change.
    EXPECT_LT(changed.Left, changed.Right) << "the sign is drawn";
    EXPECT_TRUE(Inside(changed, {C - 51, 129, C + 51, 151}));
}

TEST_F(RoadCastleTest, PathSidesFollowTheKind) {
    const struct {
        int32_t kind;
        uint32_t left, right;
    } kKinds[] = {{5, clYellow, clLime}, {6, clYellow, clYellow}, {7, clLime, clYellow}};
    for (const auto& k : kKinds) {
        Show(k.kind);
        const std::string what = "kind " + std::to_string(k.kind);
        EXPECT_EQ(At(C, 200), clYellow) << what << ": path";
        EXPECT_EQ(At(C, 298), clBlack) << what << ": path ends at the grass outline";
        EXPECT_EQ(At(160, 290), clLime) << what << ": grass";
        EXPECT_EQ(At(C, 150), clLime) << what << ": grass beyond the side path";
        EXPECT_EQ(At(160, 168), k.left) << what << ": left side";
        EXPECT_EQ(At(440, 168), k.right) << what << ": right side";
        EXPECT_EQ(At(151, 200), clBlack) << what << ": grass outline";
    }
}

TEST_F(RoadCastleTest, SideOfThePathStaysClosedWhereNoSidePathLeaves) {
    // Kind 5 has its side path on the left only and kind 7 on the right only, so each is probed on
    // its closed side.
    Show(5);
    EXPECT_EQ(At(C, 160), clWhite) << "top line closes the path";
    EXPECT_EQ(At(C + 20, 168), clLime) << "right of the path";
    Show(7);
    EXPECT_EQ(At(C, 160), clWhite);
    EXPECT_EQ(At(C - 20, 168), clLime) << "left of the path";
}

TEST_F(RoadCastleTest, CrossingPathOpensItsLowerEdgeIntoThePath) {
    Show(6);
    // The opening is 30 pixels wide, 285 to 314; the white pixels at 284 and 315 show that the
    // edge resumes right beside it.
    for (int x = C - 15; x <= C + 14; ++x) EXPECT_EQ(At(x, 175), clYellow) << x;
    EXPECT_EQ(At(C - 16, 175), clWhite);
    EXPECT_EQ(At(C + 15, 175), clWhite);
    EXPECT_EQ(At(C, 160), clWhite) << "upper edge of the crossing path stays";
}
