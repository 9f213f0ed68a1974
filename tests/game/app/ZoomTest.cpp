// SPDX-License-Identifier: MIT
// At every scale the windows keep their laid-out sizes and the pictures are
// the 1x pictures enlarged pixel for pixel; at 1 they are the pictures as drawn.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QStringList>

#include "game/app/QzProgram.h"
#include "game/window/ViewScale.h"
#include "story/player/StoryWindow.h"
#include "tests/support/Installation.h"

namespace {

// The picture with each pixel a scale x scale square of its colour.
QImage Enlarged(const QImage& picture, int scale) {
    return picture.convertToFormat(QImage::Format_RGB32)
        .scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

testing::AssertionResult ShowsEnlarged(const QImage& shown, const QImage& picture, int scale) {
    const QImage expected = Enlarged(picture, scale);
    const QImage actual = shown.convertToFormat(QImage::Format_RGB32);
    if (actual.size() != expected.size())
        return testing::AssertionFailure() << "shown " << actual.width() << " x " << actual.height() << ", expected "
                                           << expected.width() << " x " << expected.height();
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return testing::AssertionFailure() << "the first pixel that differs is at (" << x << ", " << y << ")";
    return testing::AssertionSuccess();
}

// What a widget shows on the screen, in screen pixels.
QImage Shown(QWidget& widget) { return widget.grab().toImage(); }

// The scale this process was started with, read apart from the mechanism
// under test.
int AskedScale() {
    const QStringList arguments = QCoreApplication::arguments();
    return arguments.value(arguments.indexOf(QStringLiteral("--scale")) + 1).toInt();
}

class ZoomTest : public ::testing::Test, public Installation {
protected:
    const int scale = AskedScale();
    QzProgram program{QZ_INSTALL_DIR "/"};
};

}  // namespace

TEST_F(ZoomTest, TheScaleAskedForIsTheOneTheWindowsShowAt) {
    ASSERT_GE(scale, 1);
    EXPECT_EQ(window::RunningScale(), scale);
    TitleWindow& title = program.Title();
    EXPECT_EQ(title.devicePixelRatio(), scale);
    EXPECT_EQ(title.size(), QSize(536, 348));
    GameWindow& game = program.Game();
    game.Prepare();
    EXPECT_EQ(game.devicePixelRatio(), scale);
    EXPECT_EQ(game.centralWidget()->size(), QSize(640, 420));
    EXPECT_EQ(Shown(*game.centralWidget()).size(), QSize(640, 420) * scale);
}

TEST_F(ZoomTest, TheBoardIsItsPictureEnlargedPixelForPixel) {
    GameWindow& game = program.Game();
    game.Prepare();
    window::BoardPainter& painter = game.Painter();
    ASSERT_TRUE(painter.Ready());
    // Tiles and sprites side by side: hard edges everywhere.
    const uint8_t tiles[] = {1, 3, 4, 5, 17, 19, 35, 51, 85, 117};
    const uint8_t sprites[] = {97, 98, 100, 101, 129, 145, 147};
    for (int i = 0; i < int(std::size(tiles)); ++i) painter.DrawChip(i, 2, tiles[i], 1);
    for (int i = 0; i < int(std::size(sprites)); ++i) painter.DrawChip(i, 4, sprites[i], 2);
    EXPECT_TRUE(ShowsEnlarged(Shown(*game.imgBoard), painter.Screen().Image(), scale));
}

TEST_F(ZoomTest, TheStorysPictureIsItsCanvasEnlargedPixelForPixel) {
    story::StoryWindow story({}, "/nonexistent/");
    platform::Canvas& canvas = story.Canvas();
    canvas.SetBrushColor(0xFFFFFF);
    canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
    canvas.SetBrushColor(0x0000FF);
    for (int x = 0; x < canvas.Width(); x += 2) canvas.FillRect({x, 0, x + 1, 150});
    canvas.SetPenColor(0x000000);
    canvas.SetBrushColor(0x00FFFF);
    canvas.Ellipse(100, 160, 300, 300);
    // The scene above the message box.
    const QRect scene(0, 0, canvas.Width(), 300);
    const QImage shown = Shown(story).copy(QRect(scene.topLeft() * scale, scene.size() * scale));
    EXPECT_TRUE(ShowsEnlarged(shown, canvas.Image().copy(scene), scale));
}
