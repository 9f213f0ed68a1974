// SPDX-License-Identifier: MIT
// The game window's menu (Esc) and stage select (T) windows.
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>

#include "game/dialogs/MenuWindow.h"
#include "game/dialogs/StageSelectWindow.h"
#include "game/window/GameWindow.h"

namespace {

enum MenuChoice { mcFirst = 10, mcSecond = 20, mcThird = 30, mcFourth = 40 };

void BuildMenu(dialogs::MenuWindow& menu, const char* heading, const char* const (&entries)[4]) {
    menu.SetMenuName(QCoreApplication::translate("GameWindow", heading));
    for (int i = 0; i < 4; ++i) menu.SetItemText(i + 1, QCoreApplication::translate("GameWindow", entries[i]));
    menu.ItemCount = 4;
}

// Translated when a menu is built, so the language in use is the one shown.
const char* const kMainEntries[4] = {
    QT_TRANSLATE_NOOP("GameWindow", " ＳＡＶＥ "), QT_TRANSLATE_NOOP("GameWindow", " ＬＯＡＤ "),
    QT_TRANSLATE_NOOP("GameWindow", "　終　了　"), QT_TRANSLATE_NOOP("GameWindow", "キャンセル")};
const char* const kSlotEntries[4] = {
    QT_TRANSLATE_NOOP("GameWindow", "Ｆｉｌｅ・１"), QT_TRANSLATE_NOOP("GameWindow", "Ｆｉｌｅ・２"),
    QT_TRANSLATE_NOOP("GameWindow", "Ｆｉｌｅ・３"), QT_TRANSLATE_NOOP("GameWindow", "キャンセル")};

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
    dialogs::MenuWindow& menu = dialogs_.menu();
    bool closeGame = false;
    {
        ShadowShown shadow(shpWinShadow);
        const QRect frame = frameGeometry();
        menu.move(imgStatus->x() + frame.left() + 32, imgMagic1->y() + frame.top() - 40);
        if (mode == 1) {
            menu.FormDataClr();
            BuildMenu(menu, QT_TRANSLATE_NOOP("GameWindow", "《 ＭＥＮＵ 》"), kMainEntries);
        }
        switch (menu.ShowModal()) {
            case mcFirst: {
                menu.FormDataClr();
                BuildMenu(menu, QT_TRANSLATE_NOOP("GameWindow", "《 ＳＡＶＥ 》"), kSlotEntries);
                if (const int slot = SlotOf(menu.ShowModal())) session_.SaveSlot(slot);
                break;
            }
            case mcSecond: {
                menu.FormDataClr();
                BuildMenu(menu, QT_TRANSLATE_NOOP("GameWindow", "《 ＬＯＡＤ 》"), kSlotEntries);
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

    dialogs::StageSelectWindow& window = dialogs_.stageSelect();
    const board::Progress& progress = Game().UsrData;
    dialogs::StageList list;
    list.NowRoute = progress.Route;
    list.NowStage = progress.StageNo;
    list.LastStage = board::kMaxStage;
    list.ClearFlags = progress.Cleared;
    window.SetSelForm(list);
    const QRect frame = frameGeometry();
    window.move(frame.left() + 33, frame.top() + 74);
    if (window.ShowModal() > 0)
        session_.StartStage(window.JumpRoute, window.JumpStage);
    else
        PutMyChara(Game().MyX, Game().MyY, 1);
}
