// SPDX-License-Identifier: MIT
// Modal loops, centring of windows and their pixels while hidden.
#include "platform/qt/Form.h"

#include <QBackingStore>
#include <QEvent>
#include <QEventLoop>
#include <QMargins>
#include <QScreen>
#include <QWidget>

namespace platform {

int ModalLoop::Run(QWidget& window, const std::function<void()>& shown) {
    running_ = true;
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    window.raise();
    window.activateWindow();
    shown();
    if (result_ == 0) {
        QEventLoop loop;
        loop_ = &loop;
        loop.exec();
        loop_ = nullptr;
    }
    window.hide();
    window.setWindowModality(Qt::NonModal);
    running_ = false;
    return result_;
}

void ModalLoop::SetResult(int result) {
    result_ = result;
    if (result != 0 && loop_) loop_->quit();
}

QPoint CentredFramePosition(const QRect& screen, const QSize& outer) {
    return {screen.x() + (screen.width() - outer.width()) / 2, screen.y() + (screen.height() - outer.height()) / 2};
}

namespace {

// The frame around the client area, as far as the window knows it yet.
QMargins FrameOf(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Watches its window from the first showing on until the window manager's
// frame has arrived.
class Centring : public QObject {
public:
    explicit Centring(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_) Notice(event->type());
        return false;
    }

private:
    void Notice(QEvent::Type type) {
        if (type == QEvent::Show && !shown_) {
            shown_ = true;
            Centre();
        } else if (shown_ && FrameMayHaveArrived(type) && FrameOf(window_) != frame_) {
            Centre();
            deleteLater();
        }
    }
    static bool FrameMayHaveArrived(QEvent::Type type) {
        return type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowActivate;
    }
    void Centre() {
        frame_ = FrameOf(window_);
        if (const QScreen* screen = window_.screen())
            window_.move(CentredFramePosition(screen->geometry(), window_.frameGeometry().size()));
    }

    QWidget& window_;
    bool shown_ = false;
    QMargins frame_;
};

// A backing store of another size than its window is repainted whole at the
// next paint; one pixel is the least the platforms take.
class PixelRelease : public QObject {
public:
    explicit PixelRelease(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Hide && !event->spontaneous())
            if (QBackingStore* store = window_.backingStore()) store->resize(QSize(1, 1));
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

void CentreWhenShown(QWidget& window) { new Centring(window); }

void ReleasePixelsWhenHidden(QWidget& window) { new PixelRelease(window); }

}  // namespace platform
