// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QLabel>
#include <functional>
#include <vector>

#include "game/window/StatusPictures.h"
#include "tests/support/ColourPattern.h"

namespace {

using art::Family;

// Draws the status pictures at device pixel ratios 1 and 2 and judges them by their pixels: sizes,
// colours at chosen places, the flag's frame, and the shapes and colours that tell flags and orbs
// apart. One helper flattens a whole image row by row for comparing shapes, the other reads a
// single place. Both drop the alpha byte, so their results compare directly with plain 0xRRGGBB
// constants.
std::vector<uint32_t> Pixels(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::vector<uint32_t> pixels;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) pixels.push_back(rgb.pixel(x, y) & 0xFFFFFF);
    return pixels;
}

// The colour at a place given in device-independent pixels.
QRgb At(const QPixmap& picture, int x, int y) {
    const qreal dpr = picture.devicePixelRatio();
    // The ratio is applied here, so one set of coordinates serves both scales: at ratio 2 the
    // place (20, 28) is read from device pixel (40, 56).
    return picture.toImage().pixel(int(x * dpr), int(y * dpr)) & 0xFFFFFF;
}

constexpr QRgb kBlue = 0x0000FF, kBlack = 0x000000, kWhite = 0xFFFFFF;

struct Picture {
    const char* name;
    // One signature for all rows: pictures that also need a colour or a family are wrapped in
    // lambdas that fix it.
    std::function<QPixmap(qreal)> draw;
    QSize size;
};

const Picture kPictures[] = {
    {"status panel", window::StatusPanelPicture, {220, 420}},
    {"name plate", window::NamePlatePicture, {416, 32}},
    {"spell orb", [](qreal dpr) { return window::MagicOrbPicture(Qt::cyan, dpr); }, {16, 16}},
    {"flag", [](qreal dpr) { return window::FlagPicture(Family::G, dpr); }, {32, 32}},
};

TEST(StatusPicturesTest, DrawnForADenseScreenTheyKeepTheirSizeAndGainDevicePixels) {
    for (const Picture& picture : kPictures)
        for (qreal dpr : {1.0, 2.0}) {
            SCOPED_TRACE(testing::Message() << picture.name << " at " << dpr);
            const QPixmap pixmap = picture.draw(dpr);
            // This fails if a picture is drawn larger but its ratio is not set: the panel at 2
            // would then count as 440 by 840.
            EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), picture.size);
            EXPECT_EQ(pixmap.size(), picture.size * dpr);
        }
}

// The labels laid over the panel have opaque blue backgrounds; the panel is
// the same blue beneath them, so no seam shows round their numbers.
TEST(StatusPicturesTest, ThePanelIsBlueUnderItsLabelsAndBlackUnderTheFlag) {
    for (qreal dpr : {1.0, 2.0}) {
        SCOPED_TRACE(dpr);
        const QPixmap panel = window::StatusPanelPicture(dpr);
        const struct {
            const char* what;
            QRect place;  // within the panel
            QRgb colour;
        } kPlaces[] = {
            {"life", {124, 112, 56, 19}, kBlue},
            {"rest", {124, 272, 56, 19}, kBlue},
            {"stage", {20, 336, 177, 64}, kBlue},
            {"flag", {96, 47, 32, 32}, kBlack},
        };
        // QRect's bottomRight is the last pixel inside, not one past it: for "life" it is (179,
        // 130). All three samples therefore lie within the place.
        for (const auto& place : kPlaces)
            for (const QPoint corner : {place.place.topLeft(), place.place.bottomRight(), place.place.center()})
                EXPECT_EQ(At(panel, corner.x(), corner.y()), place.colour) << place.what;
    }
}

TEST(StatusPicturesTest, TheFlagsFrameFollowsTheScaleToItsLastPixel) {
    for (qreal dpr : {1.0, 2.0}) {
        SCOPED_TRACE(dpr);
        const QPixmap flag = window::FlagPicture(Family::M, dpr);
        const QImage image = flag.toImage();
        EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, kWhite);
        // For a 32 pixel flag at ratio 2 this is (63, 63), which a frame drawn for 32 pixels would
        // not reach.
        EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1) & 0xFFFFFF, kWhite);
        EXPECT_EQ(At(flag, 20, 28), kBlack) << "black below the pennant";
    }
}

TEST(StatusPicturesTest, FlagsOfTheFamiliesDifferInShapeNotOnlyInColour) {
    std::vector<std::vector<int>> patterns;
    // The patterns keep the order of art::kFamilies, and the checks below compare each pair of the
    // first three.
    for (Family f : art::kFamilies) patterns.push_back(ColourPattern(Pixels(window::FlagPicture(f).toImage())));
    EXPECT_NE(patterns[0], patterns[1]);
    EXPECT_NE(patterns[0], patterns[2]);
    EXPECT_NE(patterns[1], patterns[2]);
}

// Away from its white shine the orb shows its colour: full channels bright,
// empty channels dark.
TEST(StatusPicturesTest, EachSpellOrbShowsItsColour) {
    for (QColor colour : {QColor(Qt::cyan), QColor(Qt::yellow), QColor(Qt::magenta)}) {
        SCOPED_TRACE(qPrintable(colour.name()));
        // QColor built from a QRgb ignores the alpha bits, so the masked value is still a full
        // colour.
        const QColor shown(At(window::MagicOrbPicture(colour), 9, 9));
        EXPECT_EQ(At(window::MagicOrbPicture(colour), 0, 0), kBlue) << "the panel's blue round the orb";
        const int channels[][2] = {
            {colour.red(), shown.red()}, {colour.green(), shown.green()}, {colour.blue(), shown.blue()}};
        // Only the half of the range is compared, which leaves room for shading. Cyan is (0, 255,
        // 255), so red must come out at 128 or less, green and blue above it.
        for (const auto& c : channels) EXPECT_EQ(c[0] > 128, c[1] > 128);
    }
}

}  // namespace
