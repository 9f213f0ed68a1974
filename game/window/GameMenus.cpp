// The game window's menu (Esc) and stage select (T) windows.
#include <QLabel>
#include <QPainter>
#include <cstring>

#include "game/window/GameWindow.h"
#include "game/dialogs/StageSelectWindow.h"
#include "game/dialogs/MenuWindow.h"
#include "platform/qt/Controls.h"

namespace {

enum MenuChoice { mcFirst = 10, mcSecond = 20, mcThird = 30, mcFourth = 40 };

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

void BuildMenu(dialogs::MenuWindow& menu, const char* heading, const char* const (&entries)[4]) {
    menu.SetMenuName(U(heading));
    for (int i = 0; i < 4; ++i) menu.SetItemText(i + 1, U(entries[i]));
    menu.ItemCount = 4;
}

const char* const kMainEntries[4] = {" ＳＡＶＥ ", " ＬＯＡＤ ", "　終　了　", "キャンセル"};
const char* const kSlotEntries[4] = {"Ｆｉｌｅ・１", "Ｆｉｌｅ・２", "Ｆｉｌｅ・３", "キャンセル"};

// A slot chosen from a slot menu: 1..3, or 0 for "キャンセル".
int SlotOf(int result) { return result >= mcFirst && result <= mcThird ? result / 10 : 0; }

// Hides the shadow however the menu flow ends, an error report included.
class ShadowShown {
public:
    explicit ShadowShown(QWidget* shadow) : shadow_(shadow) { shadow_->show(); }
    ~ShadowShown() { shadow_->hide(); }

private:
    QWidget* shadow_;
};

}  // namespace

void GameWindow::MenuWindow(int mode) {
    dialogs::MenuWindow& menu = dialogs::SelWin();
    bool closeGame = false;
    {
        ShadowShown shadow(shpWinShadow);
        const QRect frame = frameGeometry();
        menu.move(imgStatus->x() + frame.left() + 32, imgMagic1->y() + frame.top() - 40);
        if (mode == 1) {
            menu.FormDataClr();
            BuildMenu(menu, "《 ＭＥＮＵ 》", kMainEntries);
        }
        switch (menu.ShowModal()) {
            case mcFirst: {
                menu.FormDataClr();
                BuildMenu(menu, "《 ＳＡＶＥ 》", kSlotEntries);
                if (const int slot = SlotOf(menu.ShowModal())) session_.SaveSlot(slot);
                break;
            }
            case mcSecond: {
                menu.FormDataClr();
                BuildMenu(menu, "《 ＬＯＡＤ 》", kSlotEntries);
                if (const int slot = SlotOf(menu.ShowModal())) session_.LoadSlot(slot);
                break;
            }
            case mcThird: closeGame = true; break;
            default: break;
        }
    }
    if (closeGame) Close();
}

void GameWindow::StageSelWin() {
    // The shadow goes on the board as shown; the next copy of the back
    // buffer covers it.
    if (!painter_.Screen().Empty()) {
        QPainter(&painter_.Screen().Image()).fillRect(QRect(QPoint(40, 44), QPoint(392, 365)), Qt::black);
        painter_.ScreenChanged();
    }

    dialogs::StageSelectWindow& window = dialogs::SelStageWin();
    const board::Progress& progress = Game().UsrData;
    window.NowRoute = progress.Route;
    window.NowStage = progress.StageNo;
    window.LastStage = board::kMaxStage;
    static_assert(sizeof window.ClearFlags == 1 + sizeof progress.Clear);
    window.ClearFlags[0] = progress.ClearN00;
    std::memcpy(window.ClearFlags + 1, progress.Clear, sizeof progress.Clear);
    window.SetSelForm();
    const QRect frame = frameGeometry();
    window.move(frame.left() + 33, frame.top() + 74);
    if (window.ShowModal() > 0)
        session_.StartStage(window.JumpRoute, window.JumpStage);
    else
        PutMyChara(Game().MyX, Game().MyY, 1);
}
