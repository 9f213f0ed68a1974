// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QLabel>
#include <cstring>
#include <filesystem>

#include "game/dialogs/MenuWindow.h"
#include "game/dialogs/MessageWindow.h"
#include "game/dialogs/StageSelectWindow.h"
#include "game/files/SaveSlots.h"
#include "game/window/GameWindow.h"
#include "tests/support/Installation.h"
#include "tests/support/KeysAndClicks.h"
#include "tests/support/ModalAnswers.h"
#include "tests/support/ModalScript.h"
#include "tests/support/PreparedGameWindow.h"

namespace {

// The game window with its dialogs, playing chapter 1 from N-00.
class GameMenusTest : public ::testing::Test, public Installation {
protected:
    // The Installation base is built before the members, so its folder is there when the game
    // window is made. The chapter is set through the board reference before FormActivate is called
    // by hand, and each test then starts with a shown window that has a stage on its board.
    GameMenusTest() {
        board.HenInfo = {"Ch1", ".\\QZ_DAT\\Ch1", 1};
        game.show();
        game.FormActivate();
    }

    // The keys that move the menu cursor down n entries, then choose.
    std::function<void()> Pick(int downs) {
        // The heading and the shadow are noted when the step runs, while the menu is open and
        // before a key can change or close it. Pick(0) chooses the first entry and Pick(3) the
        // fourth. A script with two steps leaves two entries in each list, in the order the menus
        // opened.
        return [this, downs] {
            headings.push_back(menu.stxtMenuName->text());
            shadowShown.push_back(game.shpWinShadow->isVisible());
            for (int i = 0; i < downs; ++i) Press(&menu, Qt::Key_Down);
            Press(&menu, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        };
    }
    // Slots count from 1 while Pick counts cursor moves from 0, so Pick(1) in the slot menu
    // belongs to the file USR_DATA._2_.
    bool SlotExists(int slot) const {
        return std::filesystem::exists(dir / ("QZ_DAT/Ch1/USR_DATA._" + std::to_string(slot) + "_"));
    }
    uint32_t ScreenPixel(int x, int y) { return game.Painter().Screen().Pixel(x, y); }
    uint32_t BackPixel(int x, int y) { return game.Painter().BackBmp().Pixel(x, y); }

    // The three dialogs must be declared before the game window that is built with them, and the
    // board reference after it, since it refers to the window's own board.
    dialogs::MenuWindow menu;
    dialogs::MessageWindow message;
    dialogs::StageSelectWindow select;
    PreparedGameWindow game{menu, message, select};
    board::Board& board = game.Game();
    QStringList headings;
    std::vector<bool> shadowShown;
};

const QString kMain = QStringLiteral("《 ＭＥＮＵ 》");
const QString kSave = QStringLiteral("《 ＳＡＶＥ 》");
const QString kLoad = QStringLiteral("《 ＬＯＡＤ 》");

}  // namespace

TEST_F(GameMenusTest, MainMenuEntriesAndPlace) {
    QStringList entries;
    QPoint place;
    // The script has to stand ready before MenuWindow is called, because its steps act while the
    // menu is open. Labels and position are copied there and checked afterwards.
    ModalScript script({{&menu, [&] {
                             for (int i = 1; i <= 5; ++i) entries << menu.ItemLabels[i]->text();
                             place = menu.pos();
                             Pick(3)();
                         }}});
    game.MenuWindow(1);
    EXPECT_TRUE(script.Done());
    // The labels are read from index 1. The menu has four entries, so the fifth label must be
    // empty.
    EXPECT_EQ(entries, (QStringList{QStringLiteral(" ＳＡＶＥ "), QStringLiteral(" ＬＯＡＤ "),
                                    QStringLiteral("　終　了　"), QStringLiteral("キャンセル"), QString()}));
    const QRect frame = game.frameGeometry();
    EXPECT_EQ(place, QPoint(420 + frame.left() + 32, 192 + frame.top() - 40));
    EXPECT_EQ(menu.ItemCount, 4);
    EXPECT_EQ(shadowShown, std::vector<bool>{true});
    EXPECT_FALSE(game.shpWinShadow->isVisible());
    EXPECT_TRUE(game.isVisible()) << "cancel goes back to play";
}

TEST_F(GameMenusTest, SaveThenCancelSavesNothing) {
    // Main menu and slot menu are the same window with other texts, hence two steps on one object.
    // In the slot menu the first three entries are the slots and the fourth is cancel.
    ModalScript script({{&menu, Pick(0)}, {&menu, Pick(3)}});
    game.MenuWindow(1);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(headings, (QStringList{kMain, kSave}));
    for (int slot = 1; slot <= 3; ++slot) EXPECT_FALSE(SlotExists(slot)) << slot;
    EXPECT_FALSE(game.shpWinShadow->isVisible());
}

TEST_F(GameMenusTest, LoadRestartsAtTheSavedStageWithItsFlagsAndLives) {
    // Stage, clear flags and lives are all given values that a new game does not have, so each can
    // be recognised after loading.
    board.StartStage(board::rtB, 5);
    board.UsrData.Cleared.ClearN00 = 1;
    board.UsrData.Cleared.Clear[board::ClearIndex(4, board::rtB)] = 1;
    board.UsrData.Cleared.Clear[board::ClearIndex(33, board::rtM)] = 1;
    board.MyZan = 3;
    {
        // The inner block ends this script before the one for loading is made. First entry, then
        // second: save into slot 2.
        ModalScript save({{&menu, Pick(0)}, {&menu, Pick(1)}});
        game.MenuWindow(1);
        ASSERT_TRUE(save.Done());
    }
    ASSERT_TRUE(SlotExists(2));
    // Copied after the save and not before, so that whatever saving itself writes into the record
    // is part of the comparison.
    const board::Progress saved = board.UsrData;

    // Wipes the record and changes the lives, so the values checked below can only have come back
    // from the slot's file.
    board.NewGame();
    board.MyZan = 1;
    ModalScript load({{&menu, Pick(1)}, {&menu, Pick(1)}});
    game.MenuWindow(1);
    EXPECT_TRUE(load.Done());
    // The list was not cleared between the two scripts, so it holds the headings of both visits to
    // the menu.
    EXPECT_EQ(headings, (QStringList{kMain, kSave, kMain, kLoad}));
    EXPECT_EQ(std::memcmp(&board.UsrData, &saved, sizeof saved), 0);
    EXPECT_EQ(board.MyZan, 3);
    EXPECT_EQ(board.MyX, 5) << "the saved stage's file was read";
    EXPECT_EQ(board.MyLife, 50);
    EXPECT_EQ(game.lbStage->text(), QStringLiteral("Ｂ－05"));
}

TEST_F(GameMenusTest, LoadOfAnEmptySlotStartsN00WithoutFlags) {
    board.StartStage(board::rtB, 5);
    board.UsrData.Cleared.ClearN00 = 1;
    board.MyZan = 4;
    // Second entry, then third: load from slot 3, for which no file was written.
    ModalScript load({{&menu, Pick(1)}, {&menu, Pick(2)}});
    game.MenuWindow(1);
    EXPECT_TRUE(load.Done());
    EXPECT_EQ(board.UsrData.Route, 0);
    EXPECT_EQ(board.UsrData.StageNo, 0);
    EXPECT_EQ(board.UsrData.Cleared.ClearN00, 0);
    // An empty slot has no number of lives to give, so the current 4 stay, while the record and
    // its flags are reset. A slot with a save sets the lives from its file instead.
    EXPECT_EQ(board.MyZan, 4);
    EXPECT_EQ(board.MyX, 1);
    EXPECT_EQ(game.lbStage->text(), QStringLiteral("Ｎ－00"));
}

// The menu is opened by its key, as in play, so that an error leaves the
// menu flow through the game window's own error report.
TEST_F(GameMenusTest, ASaveOrALoadThatFailsIsReportedAndEndsTheMenu) {
    const struct {
        const char* what;
        std::function<void()> prepare;
        // Both numbers are cursor moves for Pick, the first in the main menu and the second in the
        // slot menu.
        int entry, slot;
        const char* file;  // named by the report
        QString heading;
    } kCases[] = {
        {"a save into a chapter folder that is gone", [&] { board.HenInfo.Path = ".\\QZ_DAT\\Gone"; }, 0, 0,
         "USR_DATA._1_", kSave},
        {"a load whose stage file is missing",
         [&] {
             // A save record is built by hand and written byte for byte as slot 2. It names stage
             // G-07, so the slot itself can be read and the error comes only when the stage's own
             // file is looked for.
             board::Progress slot{.Route = board::rtG, .StageNo = 7, .Zan = 3};
             std::vector<uint8_t> bytes(sizeof slot);
             std::memcpy(bytes.data(), &slot, sizeof slot);
             dir.Write("QZ_DAT/Ch1/USR_DATA._2_", bytes);
         },
         1, 1, "MAP_DATA.G07", kLoad},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // The first case leaves the path pointing at the missing folder, so it is put back before
        // the stage is started again. The lists are emptied because Pick only ever appends to
        // them.
        board.HenInfo.Path = ".\\QZ_DAT\\Ch1";
        board.StartStage(board::rtN, 0);
        headings.clear(), shadowShown.clear();
        c.prepare();
        MessageBoxes boxes;
        ModalScript script({{&menu, Pick(c.entry)}, {&menu, Pick(c.slot)}});

        Press(&game, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));

        EXPECT_TRUE(script.Done());
        EXPECT_EQ(headings, (QStringList{kMain, c.heading}));
        // This has to be an ASSERT, since taking the front of an empty list is undefined.
        ASSERT_EQ(boxes.Seen().size(), 1u);
        EXPECT_EQ(boxes.Seen().front().icon, QMessageBox::Critical);
        EXPECT_TRUE(boxes.Seen().front().text.contains(c.file)) << boxes.Seen().front().text.toStdString();
        EXPECT_FALSE(game.shpWinShadow->isVisible());
        EXPECT_FALSE(menu.isVisible());
        EXPECT_TRUE(game.isVisible());
        // The label and the hero's column still belong to N-00, although the slot in the second
        // case names another route and stage.
        EXPECT_EQ(game.lbStage->text(), QStringLiteral("Ｎ－00")) << "no stage started";
        EXPECT_EQ(board.MyX, 1);
    }
}

TEST_F(GameMenusTest, StageSelectDrawsItsShadowOnTheBoardUntilTheBoardIsRedrawn) {
    const QRect frame = game.frameGeometry();
    QPoint place;
    bool shadowInside = false, boardOutside = false;
    // The shadow exists only while the dialog is open, so the comparisons are made inside the step
    // and their results kept in the two flags.
    ModalScript script(
        {{&select, [&] {
              place = select.pos();
              // Two opposite corners and a point between them must be black. The corners span x 40
              // to 392 and y 44 to 365, both ends included, which makes 353 by 322 pixels.
              shadowInside = ScreenPixel(40, 44) == 0 && ScreenPixel(392, 365) == 0 && ScreenPixel(200, 200) == 0;
              // One pixel beyond each of the four sides must still equal the back buffer. That
              // buffer can serve as the reference because the shadow is drawn on the screen bitmap
              // alone.
              boardOutside = ScreenPixel(39, 44) == BackPixel(39, 44) && ScreenPixel(393, 365) == BackPixel(393, 365) &&
                             ScreenPixel(392, 366) == BackPixel(392, 366) && ScreenPixel(40, 43) == BackPixel(40, 43);
              Press(&select, Qt::Key_Escape);
          }}});
    // On a black board the shadow could not be told from the picture, and the last comparison
    // would hold even if the shadow had stayed.
    ASSERT_NE(BackPixel(200, 200), 0u) << "the fixture board is not black there";
    Press(&game, Qt::Key_T, Qt::NoModifier, QStringLiteral("t"));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(place, QPoint(frame.left() + 33, frame.top() + 74));
    EXPECT_TRUE(shadowInside);
    EXPECT_TRUE(boardOutside);
    EXPECT_EQ(ScreenPixel(200, 200), BackPixel(200, 200)) << "Esc redraws the board";
    EXPECT_EQ(board.UsrData.Route, 0);
}

TEST_F(GameMenusTest, StageSelectJumpsToAClearedStage) {
    board.StartStage(board::rtB, 5);
    // G-15 is marked as cleared so that it can be chosen; the game itself is still at B-05, where
    // the cursor starts.
    board.UsrData.Cleared.Clear[board::ClearIndex(15, board::rtG)] = 1;
    board.MyZan = 2;
    ModalScript script({{&select, [&] {
                             // B-05: down to 15 on the next page, one column right.
                             Press(&select, Qt::Key_X);
                             // Route G is the column to the right of route B, so this moves from
                             // B-15 to G-15.
                             Press(&select, Qt::Key_Right);
                             Press(&select, Qt::Key_Space);
                         }}});
    Press(&game, Qt::Key_T, Qt::ShiftModifier, QStringLiteral("T"));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(board.UsrData.Route, board::rtG);
    EXPECT_EQ(board.UsrData.StageNo, 15);
    EXPECT_EQ(board.MyX, 7);
    // Jumping starts the new stage but takes neither lives nor clear flags from the player.
    EXPECT_EQ(board.MyZan, 2);
    EXPECT_EQ(board.UsrData.Cleared.Clear[board::ClearIndex(15, board::rtG)], 1);
    EXPECT_EQ(game.lbStage->text(), QStringLiteral("Ｇ－15"));
}

TEST_F(GameMenusTest, StageSelectOpensOnKanaKeyAndFromAnyRecord) {
    // Neither value names a real stage. The dialog must still open: an unknown route is shown as Ｎ
    // and the number is printed in full, where small ones are padded to two digits as in Ｎ－00.
    board.UsrData.Route = 9;
    board.UsrData.StageNo = 2000000000;
    QString now;
    ModalScript script({{&select, [&] {
                             now = select.pnlNowStage->text();
                             Press(&select, Qt::Key_Escape);
                         }}});
    // This half-width kana shares a key with T on a Japanese keyboard. The key code is unknown
    // here, so the window can recognise the press only by its text.
    Press(&game, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ｶ"));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(now, QStringLiteral("現在：Ｎ－2000000000"));
}
