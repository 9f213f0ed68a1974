#pragma once
#include <QDialog>

class QLabel;
class QTimer;

namespace platform {
class Shape;
}

namespace dialogs {

// The message window: a big yellow text on blue that goes away by itself at
// the next tick of its timer, or at once when the text is clicked.
class MessageWindow : public QDialog {
    Q_OBJECT

public:
    explicit MessageWindow(QWidget* parent = nullptr);

    // Shows the window modally; 1 when the timer closed it, 2 on a click.
    int ShowModal();

    void lbMesClick();
    void Timer1Timer();

    platform::Shape* Shape1;
    platform::Shape* Shape2;
    QLabel* lbMes;
    QTimer* Timer1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
};

// The one message window of the program, created at program start (or by the
// first message, whichever comes first); it lives until the program ends.
extern MessageWindow* frmMesWin;
MessageWindow& MesWin();

}  // namespace dialogs
