// SPDX-License-Identifier: MIT
// What the class library's forms do that Qt windows do otherwise: modal results, centring, hiding.
#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

class QEventLoop;
class QWidget;

namespace platform {

// The result of a modal form closed without a choice, as Close gives it.
inline constexpr int kModalCancel = 2;

// ShowModal and ModalResult for a window that is no dialog (one with a menu
// bar): Run shows it application-modal, runs shown() and then a nested loop
// until a non-zero result is set, hides it and gives that result. A result
// set while shown() runs ends the run before the loop starts.
class ModalLoop {
public:
    int Run(QWidget& window, const std::function<void()>& shown);
    // A non-zero result ends the loop.
    void SetResult(int result);
    int Result() const { return result_; }
    // From the showing to the hiding.
    bool Running() const { return running_; }

private:
    int result_ = 0;
    bool running_ = false;
    QEventLoop* loop_ = nullptr;
};

// Where a window's outer frame goes to be centred on the screen: half of
// what the screen has to spare on each side, divided as integers are,
// truncated toward zero, also for a frame larger than the screen.
QPoint CentredFramePosition(const QRect& screen, const QSize& outer);

// Centres a window on its screen by its outer frame when it is first shown,
// once its size is settled. A window manager frames a window only after that:
// when its frame arrives, the window is centred once more by the real frame.
void CentreWhenShown(QWidget& window);

// Gives up the pixels a top-level window was painted into while it is hidden
// by the program (not while minimized); showing it again paints it whole.
void ReleasePixelsWhenHidden(QWidget& window);

}  // namespace platform
