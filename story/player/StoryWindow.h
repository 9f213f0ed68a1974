// SPDX-License-Identifier: MIT
// The story window: plays the opening or the ending step by step on its canvas.
#pragma once
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/qt/Canvas.h"
#include "platform/qt/Controls.h"
#include "story/scenes/SceneRecord.h"

class QLabel;

namespace story {

// A timer that keeps its handler's counter in its Tag.
class TTimer : public QTimer {
public:
    int32_t Tag = 0;
};

// The story window: plays the opening, or with "/e" the ending, one step per
// tick, and closes itself at the end. Its client area is drawn from a canvas
// that holds whatever the steps drew; nothing is redrawn from the record.
class StoryWindow : public QWidget {
public:
    // arguments: the command line after the program name. The pattern tile of
    // the pictures is read from patternFolder (ending in "/").
    explicit StoryWindow(const QStringList& arguments, std::string patternFolder);

    TTimer Timer1;  // opening steps
    TTimer Timer2;  // ending steps
    TTimer Timer3;  // closing letters
    platform::GroupBox* gpbox_Mes;
    QLabel* lbMes1;
    QLabel* lbMes2;
    QLabel* lbEndMes0;
    QLabel* lbEndMes1;
    QLabel* lbEndMes2;
    QLabel* lbEndMes3;

    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void FormKeyDown(int key);
    void ShowStep();

    // What the client area shows, and the step it shows.
    platform::Canvas& Canvas() { return canvas_; }
    SceneRecord& Scene() { return scene_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate(const QStringList& arguments);
    QLabel* EndLetter(const char* text, int left, int width);
    // The picture of the step; what stopped it, if anything did.
    std::optional<std::string> DrawStep();
    void ReportPictureFailure(const std::string& message);

    platform::Canvas canvas_;
    SceneRecord scene_;
    std::string patternFolder_;  // where "MiniTail.bmp" is read at every pattern fill
    int32_t LastAniType = 0;
    int32_t LastSubNo = 0;
    bool patternReported_ = false;
    bool closed_ = false;
};

}  // namespace story
