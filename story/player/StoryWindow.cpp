// SPDX-License-Identifier: MIT
// The story window: its labels, the step cycle on three timers, the closing letters and Esc.
#include "story/player/StoryWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <optional>
#include <utility>

#include "platform/FileError.h"
#include "platform/qt/Controls.h"
#include "platform/qt/ErrorReport.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Form.h"
#include "platform/qt/VirtualKey.h"
#include "story/player/Script.h"
#include "story/scenes/Scenes.h"

namespace story {
namespace {

using platform::clAqua;
using platform::clBlack;
using platform::clWhite;
using platform::Face;

// Plays a script as a chain of timer ticks. The constructor builds the labels, connects the timers
// and lets FormCreate start the opening or the ending timer; each tick then has the script fill
// scene_, and ShowStep puts it on the canvas and into the two message labels. The counters live in
// the timers' Tags and move on only after a step is shown. When the opening runs out the window
// closes; when the ending runs out a third timer shows four letters and then closes it. Every
// close passes through closeEvent, which stops all three timers.
constexpr int kClientWidth = 562;
constexpr int kClientHeight = 405;
constexpr int kFirstStepMs = 10;
constexpr int kStepMs = 2500;
constexpr int kLetterMs = 1000;

QLabel* MessageLabel(QWidget* parent, int left, int top) {
    auto* label = new QLabel(parent);
    label->move(left, top);
    label->setFont(platform::WindowFont(Face::PMincho, 16, true));
    platform::SetColors(label, clWhite, clBlack);
    return label;
}

}  // namespace

// The order matters: FormCreate comes last because it hides the letter labels and starts a timer,
// so the labels must exist and the slots must be connected by then.
StoryWindow::StoryWindow(const QStringList& arguments, std::string patternFolder)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      canvas_(kClientWidth, kClientHeight, clBlack),
      patternFolder_(std::move(patternFolder)) {
    setFixedSize(kClientWidth, kClientHeight);
    setFont(platform::WindowFont(Face::PGothic, 12));
    platform::SetColors(this, clWhite, clBlack);

    gpbox_Mes = new platform::GroupBox(this);
    gpbox_Mes->setTitle(QCoreApplication::translate("StoryWindow", "Message"));
    // The box fills the lowest 93 pixels, y 312 to 405, and so stays clear of the pictures, whose
    // frame ends at y 300.
    gpbox_Mes->setGeometry(0, kClientHeight - 93, kClientWidth, 93);
    gpbox_Mes->setFont(platform::WindowFont(Face::PGothic, 12));
    platform::SetColors(gpbox_Mes, clAqua, clBlack);
    lbMes1 = MessageLabel(gpbox_Mes, 16, 21);
    lbMes2 = MessageLabel(gpbox_Mes, 16, 45);

    lbEndMes0 = EndLetter(QT_TRANSLATE_NOOP("StoryWindow", "お"), 72, 93);
    lbEndMes1 = EndLetter(QT_TRANSLATE_NOOP("StoryWindow", "し"), 192, 76);
    lbEndMes2 = EndLetter(QT_TRANSLATE_NOOP("StoryWindow", "ま"), 304, 88);
    lbEndMes3 = EndLetter(QT_TRANSLATE_NOOP("StoryWindow", "い"), 424, 93);

    connect(&Timer1, &QTimer::timeout, this, &StoryWindow::Timer1Timer);
    connect(&Timer2, &QTimer::timeout, this, &StoryWindow::Timer2Timer);
    connect(&Timer3, &QTimer::timeout, this, &StoryWindow::Timer3Timer);
    Timer3.setInterval(kLetterMs);

    FormCreate(arguments);
}

// The text arrives as the untranslated literal marked by QT_TRANSLATE_NOOP and is looked up here,
// so the context name in both places must match.
QLabel* StoryWindow::EndLetter(const char* text, int left, int width) {
    auto* label = new platform::BoldLabel(QCoreApplication::translate("StoryWindow", text), this);
    label->setGeometry(left, 112, width, 97);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(platform::WindowFont(Face::PGothic, 96, true));
    platform::SetColors(label, clWhite, clBlack);
    return label;
}

void StoryWindow::FormCreate(const QStringList& arguments) {
    platform::CentreWhenShown(*this);
    // Zero in both stands for no picture yet. A script's first row must differ from that pair or
    // its picture would not be drawn; the opening begins with AniType 10 and the ending with 3.
    LastAniType = 0;
    LastSubNo = 0;
    // An explicit hide is needed, as child widgets otherwise appear together with their window.
    for (QLabel* letter : {lbEndMes0, lbEndMes1, lbEndMes2, lbEndMes3}) letter->hide();
    Timer1.stop();
    Timer2.stop();
    Timer3.stop();
    // The short first interval brings up the first picture almost at once; the tick handlers then
    // switch to 2500 ms.
    Timer1.setInterval(kFirstStepMs);
    Timer2.setInterval(kFirstStepMs);
    // Only the first argument counts, and it must match exactly: "/E", or "/e" in second place,
    // plays the opening.
    if (!arguments.isEmpty() && arguments.first() == QStringLiteral("/e")) {
        setWindowTitle(QCoreApplication::translate("StoryWindow", "エンディング"));
        Timer2.start();
    } else {
        setWindowTitle(QCoreApplication::translate("StoryWindow", "ストーリー[第２部]"));
        Timer1.start();
    }
}

void StoryWindow::Timer1Timer() {
    const int32_t n = Timer1.Tag;
    if (!OpeningStep(n, scene_)) {
        close();
        return;
    }
    ShowStep();
    Timer1.Tag = n + 1;
    Timer1.setInterval(kStepMs);
}

void StoryWindow::Timer2Timer() {
    const int32_t n = Timer2.Tag;
    // The ending timer keeps ticking after its last row, as its Tag stays at 32 and each later
    // call returns false.
    if (!EndingStep(n, scene_)) {
        // Later ticks find no step again; the letters are already running.
        if (!Timer3.isActive()) Timer3.start();
        return;
    }
    ShowStep();
    Timer2.Tag = n + 1;
    Timer2.setInterval(kStepMs);
}

void StoryWindow::Timer3Timer() {
    const int32_t k = Timer3.Tag;
    // The first tick clears the stage and shows the first letter as well. The black rectangle
    // reaches 5 pixels beyond the picture frame of 150..450 by 100..300, so nothing of its edge is
    // left around the letters.
    if (k == 0) {
        canvas_.SetPenColor(clBlack);
        canvas_.SetBrushColor(clBlack);
        canvas_.Rectangle(145, 95, 455, 305);
        update();
        gpbox_Mes->hide();
    }
    QLabel* const letters[] = {lbEndMes0, lbEndMes1, lbEndMes2, lbEndMes3};
    // Ticks 0 to 3 show one letter each and tick 4 closes, so the letters come 1, 2, 3 and 4
    // seconds after the timer starts and the window goes at 5.
    if (k >= 0 && k < 4)
        letters[k]->show();
    else if (k == 4)
        close();
    Timer3.Tag = k + 1;
}

void StoryWindow::ShowStep() {
    std::optional<std::string> failure;
    // Steps that keep the same picture change only the text, which leaves the canvas alone and
    // saves a redraw.
    if (scene_.AniType != LastAniType || scene_.SubNo != LastSubNo) failure = DrawStep();
    platform::SetColors(lbMes1, scene_.Mes[0].Color, clBlack);
    platform::SetColors(lbMes2, scene_.Mes[1].Color, clBlack);
    lbMes1->setText(QString::fromStdString(scene_.Mes[0].Moji));
    lbMes2->setText(QString::fromStdString(scene_.Mes[1].Moji));
    lbMes1->adjustSize();
    lbMes2->adjustSize();
    // Noted even after a failed drawing, so the following steps of the same picture keep the part
    // that was drawn instead of trying again.
    LastAniType = scene_.AniType;
    LastSubNo = scene_.SubNo;
    // The report goes in front of the step: its picture as far as it got, and its lines.
    if (failure) ReportPictureFailure(*failure);
}

std::optional<std::string> StoryWindow::DrawStep() {
    SceneDrawer scene(canvas_, scene_, patternFolder_);
    std::optional<std::string> failure;
    try {
        scene.ClearScene();
        scene.DrawScene();
    } catch (const platform::FileError& e) {
        // Without the pattern tile a picture stops at its first pattern fill.
        failure = e.what();
    }
    // Runs after a failure too, so that the part drawn before the exception reaches the screen.
    update();
    return failure;
}

// Said once; the story plays on. The step timers rest while the report is
// open, so no tick runs a step inside this one.
void StoryWindow::ReportPictureFailure(const std::string& message) {
    if (patternReported_) return;
    patternReported_ = true;
    // Remembers which timer was running, since the stops below wipe that out and only that one may
    // go on afterwards.
    const bool opening = Timer1.isActive();
    const bool ending = Timer2.isActive();
    Timer1.stop();
    Timer2.stop();
    platform::ReportError(message);
    // The window can be closed while the report is open; closed_ then keeps a timer from starting
    // again behind closeEvent's back.
    if (opening && !closed_) Timer1.start();
    if (ending && !closed_) Timer2.start();
}

// VirtualKey gives 0 for keys it does not list, which falls through here like every key but Esc.
void StoryWindow::FormKeyDown(int key) {
    if (key == platform::VK_ESCAPE) close();
}

void StoryWindow::paintEvent(QPaintEvent*) {
    // On a scaled screen every picture pixel becomes a block of whole device
    // pixels, never a blend of its neighbours.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(0, 0, canvas_.Image());
}

void StoryWindow::keyPressEvent(QKeyEvent* event) { FormKeyDown(platform::VirtualKey(*event)); }

void StoryWindow::closeEvent(QCloseEvent* event) {
    // A closed window plays nothing more.
    closed_ = true;
    Timer1.stop();
    Timer2.stop();
    Timer3.stop();
    event->accept();
}

}  // namespace story
