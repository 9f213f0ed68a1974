#include "game/dialogs/MessageWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include "platform/qt/Controls.h"

namespace dialogs {

MessageWindow* frmMesWin = nullptr;

MessageWindow& MesWin() {
    if (!frmMesWin) frmMesWin = new MessageWindow;
    return *frmMesWin;
}

namespace {
constexpr int kMesModalTimer = 1;
constexpr int kMesModalClick = 2;
constexpr int kModalCancel = 2;
}  // namespace

MessageWindow::MessageWindow(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    using namespace platform;
    setFont(WindowFont(QString::fromUtf8("ＭＳ Ｐゴシック"), 12));
    setFixedSize(369, 80);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }

    Shape1 = new Shape(this, clBlack, clWhite);
    Shape1->setGeometry(0, 0, 369, 80);
    Shape2 = new Shape(this, clBlue, clBlue);
    Shape2->setGeometry(8, 8, 353, 65);

    lbMes = new QLabel(this);
    lbMes->setGeometry(16, 16, 337, 48);
    lbMes->setFont(WindowFont(QString::fromUtf8("ＭＳ Ｐゴシック"), 48, true));
    SetColors(lbMes, clYellow, clBlue);
    lbMes->setTextFormat(Qt::PlainText);
    lbMes->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lbMes->setWordWrap(false);
    lbMes->installEventFilter(this);

    // Runs from creation on; showing the window neither starts nor restarts it.
    Timer1 = new QTimer(this);
    Timer1->setInterval(3200);
    connect(Timer1, &QTimer::timeout, this, &MessageWindow::Timer1Timer);
    Timer1->start();
}

int MessageWindow::ShowModal() { return exec(); }

void MessageWindow::lbMesClick() { done(kMesModalClick); }

void MessageWindow::Timer1Timer() {
    if (isVisible()) done(kMesModalTimer);
}

bool MessageWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lbMes && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && lbMes->rect().contains(mouse->position().toPoint())) {
            lbMesClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The window has no key handlers: Esc and Enter do not close it either.
void MessageWindow::keyPressEvent(QKeyEvent* event) { event->accept(); }

// Closing it otherwise gives the ordinary cancel result.
void MessageWindow::reject() { done(kModalCancel); }

}  // namespace dialogs
