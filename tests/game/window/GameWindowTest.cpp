// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>

#include "game/dialogs/MenuWindow.h"
#include "game/dialogs/MessageWindow.h"
#include "game/dialogs/StageSelectWindow.h"
#include "game/window/GameWindow.h"
#include "game/window/Replay.h"
#include "platform/FileError.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Form.h"
#include "platform/qt/ShiftJis.h"
#include "platform/qt/Timer.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/Installation.h"
#include "tests/support/ModalAnswers.h"
#include "tests/support/PreparedGameWindow.h"
#include "tests/support/SharpScale.h"
#include "tests/support/TempDir.h"

namespace {

using board::Board;

// The game window with the built sheets and its dialogs, playing stages from
// a folder of its own.
class GameWindowTest : public ::testing::Test {
protected:
    GameWindowTest() {
        // The stage folder is the fixture's own temporary directory, so stage files a test writes
        // through the board land there. The name is given as Shift-JIS bytes, the form that
        // SetHenName also takes.
        game.HenInfo = {platform::ToShiftJis(QStringLiteral("見本")), dir.Path(), 1};
        Room();
    }

    // A walled room of floor, the hero in the middle, no enemies.
    void Room() {
        // Table-driven tests call this again before each case so that a step or turn from the
        // previous one does not carry over. Timers and labels are not touched here; a test that
        // cares about them sets them itself.
        SetOpenField(game);
        game.MyX = 6, game.MyY = 6, game.MyDir = 1;
        // Slots count from 1 to 3. Assigning an empty slot clears everything an earlier case left
        // there, not just the Active mark.
        for (int n = 1; n <= 3; ++n) game.Enemy[n] = {};
    }

    // Clicks the message if it is still open long after its timer should
    // have closed it, so that a fault fails the test instead of hanging it.
    void ClickIfStillOpenLater() {
        // The message window is the context object, so Qt drops the callback if the window is
        // destroyed before the ten seconds are over. The visibility check makes a late call
        // harmless once the message has closed by itself. A rescue click makes PutMes return 2, so
        // a test that expects the timer's 1 fails.
        QTimer::singleShot(10000, &message, [this] {
            if (message.isVisible()) message.lbMesClick();
        });
    }

    // Members are built from top to bottom and destroyed in reverse. The three dialogs must
    // therefore stand above form, which is given them on construction, and game must stand below
    // form because it refers to the board inside it.
    TempDir dir;
    dialogs::MenuWindow menu;
    dialogs::MessageWindow message;
    dialogs::StageSelectWindow stageSelect;
    // Kept for the tests that build a further GameWindow of their own on the same three dialogs.
    const GameDialogs gameDialogs = DialogsOf(menu, message, stageSelect);
    PreparedGameWindow form{menu, message, stageSelect};
    // This is a reference, not a copy: what a test writes here is at once the state the window
    // plays with.
    Board& game = form.Game();
};

TEST_F(GameWindowTest, ClientAreaBelowTheMenuBarAndEveryControlInItsPlace) {
    form.show();
    // The geometry is read after the window has been exposed, because the menu bar gets its final
    // height in the layout done on showing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.centralWidget()->size(), QSize(640, 420));
    // QRect::bottom() is the last row inside the rectangle, y + height - 1, so the first row below
    // the menu bar is bottom() + 1.
    EXPECT_EQ(form.centralWidget()->y(), form.menuBar()->geometry().bottom() + 1);

    const struct {
        const char* name;
        QWidget* control;
        // Position and size as x, y, width and height, relative to the parent widget. The three
        // flag pictures are thus measured inside flagSources, not inside the window.
        QRect place;
    } kControls[] = {
        {"board", form.imgBoard, {0, 0, 416, 384}},
        {"imgStatus", form.imgStatus, {420, 0, 220, 420}},
        {"lblMyLife", form.lblMyLife, {544, 112, 56, 19}},
        {"lblMyZan", form.lblMyZan, {544, 272, 56, 19}},
        {"imgMagic1", form.imgMagic1, {472, 192, 17, 17}},
        {"imgMagic2", form.imgMagic2, {472, 208, 17, 17}},
        {"imgMagic3", form.imgMagic3, {472, 224, 17, 17}},
        {"imgGetFlag", form.imgGetFlag, {516, 47, 32, 32}},
        {"lbStage", form.lbStage, {440, 336, 177, 64}},
        {"imgTitleName", form.imgTitleName, {0, 388, 416, 32}},
        {"lbTitle", form.lbTitle, {152, 396, 115, 16}},
        {"lbHenName", form.lbHenName, {288, 396, 75, 16}},
        {"shpWinShadow", form.shpWinShadow, {456, 120, 145, 177}},
        {"flagSources", form.flagSources, {240, 264, 129, 57}},
        {"imgGetFlag_G", form.imgGetFlag_G, {17, 17, 32, 32}},
        {"imgGetFlag_B", form.imgGetFlag_B, {49, 17, 32, 32}},
        {"imgGetFlag_M", form.imgGetFlag_M, {81, 17, 32, 32}},
        {"maskButton", form.maskButton, {272, 216, 129, 25}},
    };
    for (const auto& c : kControls) EXPECT_EQ(c.control->geometry(), c.place) << c.name;
    // The place of a child says little without its parent: (17, 17) is right just because the
    // picture sits in flagSources, so the parent is checked too.
    EXPECT_EQ(form.imgGetFlag_G->parentWidget(), form.flagSources);
}

// Centred by the size and frame it has once shown, not by Qt's default size
// of a window not yet laid out (640 x 480, which put it about 20 pixels too
// high).
TEST_F(GameWindowTest, ShownCentredOnTheScreenByItsFrame) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QRect frame = form.frameGeometry();
    // The frame rectangle includes the title bar and borders, which exist once the window is on
    // screen. The centre is taken in the full screen geometry, not in the area left free by
    // panels.
    EXPECT_EQ(frame.topLeft(), platform::CentredFramePosition(form.screen()->geometry(), frame.size()));
}

TEST_F(GameWindowTest, LabelsCarryTheirFontsAndColours) {
    const struct {
        const char* name;
        QLabel* label;
        const char* family;
        int pixels;
        bool bold, italic;
    } kLabels[] = {
        {"lblMyLife", form.lblMyLife, "IPAPGothic", 19, true, false},
        {"lblMyZan", form.lblMyZan, "IPAPGothic", 19, true, false},
        {"lbStage", form.lbStage, "IPAPGothic", 64, false, false},
        {"lbTitle", form.lbTitle, "IPAPGothic", 16, true, true},
        {"lbHenName", form.lbHenName, "IPAPGothic", 16, false, false},
    };
    for (const auto& c : kLabels) {
        SCOPED_TRACE(c.name);
        const QFont font = c.label->font();
        // QFont::family() returns the family that was asked for, not the one the system found, so
        // this holds even on a machine where the font is not installed.
        EXPECT_EQ(font.family(), c.family);
        // Qt reports -1 here for a font whose size was set in points, so this also checks that the
        // size was given in pixels.
        EXPECT_EQ(font.pixelSize(), c.pixels);
        EXPECT_EQ(font.bold(), c.bold);
        EXPECT_EQ(font.italic(), c.italic);
        EXPECT_EQ(c.label->palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_EQ(c.label->palette().color(QPalette::Window), QColor(0, 0, 255));
        // A plain label does not paint the Window colour of its palette by itself; without this
        // flag the blue checked above would not show.
        EXPECT_TRUE(c.label->autoFillBackground());
    }
    EXPECT_EQ(form.font().family(), "IPAPGothic");
    EXPECT_EQ(form.font().pixelSize(), 12);
    // The mask leaves the horizontal part of the alignment, so a vertical flag such as centring
    // does not disturb the comparison.
    EXPECT_EQ(form.lbHenName->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

TEST_F(GameWindowTest, CreationSetsTextsMenusTimersAndTheHero) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Mirok   Ver 1.02  Sola版"));
    EXPECT_EQ(form.lbTitle->text(), QStringLiteral("－Mirok－"));
    // The window has not been shown here, so isVisible() would be false for every control.
    // isHidden() tells the ones hidden on purpose from those merely waiting for their parent.
    for (QWidget* hidden : {static_cast<QWidget*>(form.imgMagic1), static_cast<QWidget*>(form.imgMagic2),
                            static_cast<QWidget*>(form.imgMagic3), static_cast<QWidget*>(form.shpWinShadow),
                            static_cast<QWidget*>(form.flagSources), static_cast<QWidget*>(form.maskButton)})
        EXPECT_TRUE(hidden->isHidden());
    EXPECT_EQ(form.maskButton->text(), QStringLiteral("移動ｷｬﾗのﾏｽｸ表示"));
    // Without focus the button cannot take the keyboard away from the window, which moves the hero
    // by key presses.
    EXPECT_EQ(form.maskButton->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(form.flagSources->title(), QStringLiteral("内部作業用"));
    EXPECT_TRUE(form.imgGetFlag->pixmap().isNull());
    for (QLabel* flag : {form.imgGetFlag_G, form.imgGetFlag_B, form.imgGetFlag_M})
        EXPECT_EQ(flag->pixmap().size(), QSize(32, 32));

    const QList<QAction*> menus = form.menuBar()->actions();
    ASSERT_EQ(menus.size(), 5);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("ファイル"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("システム"));
    EXPECT_EQ(menus[3]->text(), QStringLiteral("表示"));
    EXPECT_EQ(menus[4]->text(), QStringLiteral("ヘルプ"));
    EXPECT_EQ(menus[2]->text(), QStringLiteral("リプレイ"));
    const window::Replay& replay = form.Replays();
    // Comparing the lists of pointers checks identity and order together. A separator would also
    // count as an action and make the lists differ.
    EXPECT_EQ(menus[2]->menu()->actions(),
              (QList<QAction*>{replay.mnuReplayAttempt, replay.mnuReplayLast, replay.mnuReplayCleared,
                               replay.mnuReplaySolution, replay.mnuHint}));
    const char* const kReplayTexts[] = {"この面をはじめから見る", "前の面を見る", "クリアした面を見る…", "解き方を見る",
                                        "ヒント"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(menus[2]->menu()->actions()[i]->text(), QString::fromUtf8(kReplayTexts[i]));
    EXPECT_EQ(menus[0]->menu()->actions(), QList<QAction*>{form.Exit1});
    EXPECT_EQ(menus[1]->menu()->actions(), QList<QAction*>{form.mnuPutVersion});
    EXPECT_EQ(form.Exit1->text(), QStringLiteral("終了"));
    EXPECT_EQ(form.mnuPutVersion->text(), QStringLiteral("バージョン"));
    EXPECT_EQ(form.stageFileMenu->actions(), (QList<QAction*>{form.ppMnu_MapDataWrite, form.ppMnu_MapDataRead}));
    EXPECT_EQ(form.ppMnu_MapDataWrite->text(), QStringLiteral("データ書き込み"));
    EXPECT_EQ(form.ppMnu_MapDataRead->text(), QStringLiteral("データ読み込み"));

    const struct {
        platform::Timer* timer;
        int interval;
    } kTimers[] = {{form.enemyTimers[0], 50}, {form.enemyTimers[1], 1000}, {form.enemyTimers[2], 1000}};
    // The periods are set at creation but the timers are off; they are switched on when a stage
    // with active enemies is started or read.
    for (const auto& t : kTimers) {
        EXPECT_EQ(t.timer->Interval(), t.interval);
        EXPECT_FALSE(t.timer->Enabled());
    }

    EXPECT_TRUE(form.Painter().Ready());
    // The fixture has already put its hero on (6, 6), so the starting values have to be read from
    // a window that nothing has changed yet.
    GameWindow fresh(gameDialogs, QZ_INSTALL_DIR "/");
    const Board& g = fresh.Game();
    EXPECT_EQ(g.MyZan, 5);
    EXPECT_EQ(g.MyLife, 10);
    EXPECT_EQ(g.MyX, 2);
    EXPECT_EQ(g.MyY, 5);
}

TEST_F(GameWindowTest, PutStatusActsOnlyOnTheSwitchesThatAreExactlyOne) {
    const QString mark = "x";
    const struct {
        const char* what;
        // The three switches choose which part of the status is redrawn. The value 1 acts; 0 and 2
        // both leave the part alone, so a switch must not be treated as a plain truth value.
        uint8_t life, magic, rest;
        int32_t myLife, myMagic, myZan;
        // Numbers are padded on the left to five characters: 10 becomes three spaces and two
        // digits, and -5 also gets three spaces. A longer number is not cut, so 123456 keeps its
        // six digits.
        const char* lifeText;  // nullptr: untouched
        // The value 0 differs from -1: the spell part was redrawn, but the spell has no orb, as
        // with 0 or the unknown 4, so the orbs are all hidden.
        int shownOrb;          // -1: untouched, 0: none shown, 1..3
        const char* zanText;
    } kCases[] = {
        {"nothing", 0, 0, 0, 10, 2, 3, nullptr, -1, nullptr},
        {"life only", 1, 0, 0, 10, 2, 3, "   10", -1, nullptr},
        {"switch 2 is no yes", 2, 2, 2, 10, 2, 3, nullptr, -1, nullptr},
        {"rest only", 0, 0, 1, 10, 2, 3, nullptr, -1, "    3"},
        {"six digits", 1, 0, 1, 123456, 0, 999999, "123456", -1, "999999"},
        {"negative", 1, 0, 0, -5, 0, 0, "   -5", -1, nullptr},
        {"spell 1", 0, 1, 0, 0, 1, 0, nullptr, 1, nullptr},
        {"spell 2", 0, 1, 0, 0, 2, 0, nullptr, 2, nullptr},
        {"spell 3", 0, 1, 0, 0, 3, 0, nullptr, 3, nullptr},
        {"no spell", 0, 1, 0, 0, 0, 0, nullptr, 0, nullptr},
        {"unknown spell", 0, 1, 0, 0, 4, 0, nullptr, 0, nullptr},
        {"all three", 1, 1, 1, 7, 3, 5, "    7", 3, "    5"},
    };
    QLabel* orbs[] = {form.imgMagic1, form.imgMagic2, form.imgMagic3};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // The mark is text PutStatus would not write, so a label that still carries it was left
        // untouched.
        form.lblMyLife->setText(mark);
        form.lblMyZan->setText(mark);
        // Orbs 1 and 3 shown, 2 hidden: any change shows.
        orbs[0]->setVisible(true), orbs[1]->setVisible(false), orbs[2]->setVisible(true);
        game.MyLife = c.myLife, game.MyMagic = c.myMagic, game.MyZan = c.myZan;

        form.PutStatus(c.life, c.magic, c.rest);

        EXPECT_EQ(form.lblMyLife->text(), c.lifeText ? QString::fromUtf8(c.lifeText) : mark);
        EXPECT_EQ(form.lblMyZan->text(), c.zanText ? QString::fromUtf8(c.zanText) : mark);
        for (int i = 0; i < 3; ++i) {
            // For -1 the pattern set before the call must survive: i != 1 means orbs 1 and 3 shown
            // and orb 2 hidden. Otherwise the orb whose number is shownOrb is expected, and with 0
            // no index matches.
            const bool expected = c.shownOrb < 0 ? i != 1 : c.shownOrb == i + 1;
            EXPECT_EQ(!orbs[i]->isHidden(), expected) << "orb " << i + 1;
        }
    }
}

TEST_F(GameWindowTest, FlagIconCopiesTheFamilysPicture) {
    const struct {
        board::Flag flag;
        QLabel* source;
    } kCases[] = {{board::Flag::G, form.imgGetFlag_G},
                  {board::Flag::B, form.imgGetFlag_B},
                  {board::Flag::M, form.imgGetFlag_M},
                  {board::Flag::None, nullptr}};
    // None comes last on purpose of the check: the icon still holds the picture from the M case,
    // so an empty pixmap shows that it was really cleared.
    for (const auto& c : kCases) {
        form.ShowFlag(c.flag);
        if (c.source)
            EXPECT_EQ(form.imgGetFlag->pixmap().toImage(), c.source->pixmap().toImage());
        else
            EXPECT_TRUE(form.imgGetFlag->pixmap().isNull());
    }
}

TEST_F(GameWindowTest, WritingThenReadingTheStageFileRestoresThePlay) {
    // One cell is made different from the open field, so that the grid comparison and the pixel
    // check further down can tell the file's board from a fresh room.
    game.SetCode(3, 3, board::mcCrystalM);
    game.MyX = 4, game.MyY = 7, game.MyLife = 8, game.MyMagic = board::mgSwap;
    game.Enemy[1] = {.X = 2, .Y = 2, .Interval = 350, .Color = 1, .Kind = board::ekChaser, .Chip = 145, .Active = 1};
    game.Enemy[2] = {
        .X = 9, .Y = 4, .Interval = 300, .Color = 2, .Kind = board::ekSwapChaser, .Chip = 131, .Active = 0};
    game.Enemy[3] = {.X = 10, .Y = 9, .Interval = 350, .Color = 0, .Kind = board::ekWanderer, .Chip = 146, .Active = 1};
    game.UsrData.Route = board::rtG, game.UsrData.StageNo = 7;
    // A full copy of the board, taken before writing. It stays as the reference while the live
    // board is changed below.
    const Board before = game;
    form.ppMnu_MapDataWrite->trigger();

    // From here the play state in memory is made to differ from the file, so that a value found
    // right later must have come from reading it.
    Room();
    game.MyLife = 1, game.MyMagic = board::mgNone;
    for (int n = 1; n <= 3; ++n) game.Enemy[n].X = game.Enemy[n].Y = 1;
    // 999 and 129 differ from the 350 and 145 the slot had when the file was written. Reading must
    // leave them, since the file gives back position and Active but not these two.
    game.Enemy[1].Interval = 999, game.Enemy[1].Chip = 129;
    form.lbStage->setText("stage");
    // Slot 2 was saved with Active 0. Its timer is switched on beforehand so that reading has to
    // switch it off, not merely leave it off.
    form.enemyTimers[1]->SetEnabled(true);
    form.ppMnu_MapDataRead->trigger();

    EXPECT_TRUE(std::equal(std::begin(game.MapGrid), std::end(game.MapGrid), std::begin(before.MapGrid)));
    EXPECT_EQ(game.MyX, 4);
    EXPECT_EQ(game.MyY, 7);
    EXPECT_EQ(game.MyLife, 8);
    EXPECT_EQ(game.MyMagic, board::mgSwap);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(game.Enemy[n].X, before.Enemy[n].X);
        EXPECT_EQ(game.Enemy[n].Y, before.Enemy[n].Y);
        EXPECT_EQ(game.Enemy[n].Active, before.Enemy[n].Active);
    }
    EXPECT_EQ(game.Enemy[1].Interval, 999) << "period and sprite stay as the slot held them";
    EXPECT_EQ(game.Enemy[1].Chip, 129);
    EXPECT_EQ(game.UsrData.Route, board::rtG);
    EXPECT_EQ(game.UsrData.StageNo, 7);
    // Reading by the popup command does not rewrite the stage label, unlike starting a game, which
    // sets it.
    EXPECT_EQ(form.lbStage->text(), "stage");
    // Reading also redraws the status: life 8 is padded to five characters, and the swap spell
    // lights the third orb.
    EXPECT_EQ(form.lblMyLife->text(), "    8");
    EXPECT_FALSE(form.imgMagic3->isHidden());
    // The timers follow the Active marks just read, which are 1, 0 and 1 for the three slots.
    EXPECT_TRUE(form.enemyTimers[0]->Enabled());
    EXPECT_FALSE(form.enemyTimers[1]->Enabled());
    EXPECT_TRUE(form.enemyTimers[2]->Enabled());
    form.enemyTimers[0]->SetEnabled(false), form.enemyTimers[2]->SetEnabled(false);

    // The board on screen is the file's: the crystal's cell shows its chip.
    const window::BoardPainter& painter = form.Painter();
    platform::Bitmap sheet;
    sheet.LoadFromFile(QZ_INSTALL_DIR "/MAPCHR01.BMP");
    // A chip is 32 pixels square and the sheet holds 16 chips in a row, so the low four bits of
    // the code give the column and the high bits the row. Adding 16 picks the middle of the chip;
    // on screen, cell 3 gives 3 * 32 + 16 = 112.
    EXPECT_EQ(painter.Screen().Pixel(3 * 32 + 16, 3 * 32 + 16),
              sheet.Pixel((board::mcCrystalM & 15) * 32 + 16, (board::mcCrystalM >> 4) * 32 + 16));
}

TEST_F(GameWindowTest, KeysMoveOrTurnTheHero) {
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        // The cell and direction expected after one key from (6, 6) facing 1. Directions are 0 up,
        // 1 down, 2 left and 3 right, so a row ending in 6, 6, 1 means that the key did nothing.
        int x, y, dir;
    } kKeys[] = {
        {"up arrow", Qt::Key_Up, Qt::NoModifier, "", 6, 5, 0},
        {"down arrow", Qt::Key_Down, Qt::NoModifier, "", 6, 7, 1},
        {"left arrow", Qt::Key_Left, Qt::NoModifier, "", 5, 6, 2},
        {"right arrow", Qt::Key_Right, Qt::NoModifier, "", 7, 6, 3},
        {"shift turns only", Qt::Key_Up, Qt::ShiftModifier, "", 6, 6, 0},
        {"shift left turns only", Qt::Key_Left, Qt::ShiftModifier, "", 6, 6, 2},
        {"keypad 8", Qt::Key_8, Qt::KeypadModifier, "8", 6, 5, 0},
        {"keypad 2", Qt::Key_2, Qt::KeypadModifier, "2", 6, 7, 1},
        {"main 4", Qt::Key_4, Qt::NoModifier, "4", 5, 6, 2},
        {"main 6", Qt::Key_6, Qt::NoModifier, "6", 7, 6, 3},
        {"another letter", Qt::Key_A, Qt::NoModifier, "a", 6, 6, 1},
        {"keypad 5", Qt::Key_5, Qt::KeypadModifier, "5", 6, 6, 1},
    };
    form.show();
    for (const auto& k : kKeys) {
        SCOPED_TRACE(k.what);
        // Each key starts from the same cell and direction; otherwise the expected positions would
        // depend on the order of the table.
        Room();
        QTest::keyClick(&form, k.key, k.modifiers);
        EXPECT_EQ(game.MyX, k.x);
        EXPECT_EQ(game.MyY, k.y);
        EXPECT_EQ(game.MyDir, k.dir);
        // The step has been completed by the time the key event returns: the movement in both axes
        // is back to zero, whether the hero moved, turned or ignored the key.
        EXPECT_EQ(game.MyDX, 0);
        EXPECT_EQ(game.MyDY, 0);
    }
}

TEST_F(GameWindowTest, MovingTheHeroRedrawsBothCells) {
    form.show();
    game.MyDir = 1;
    // A full draw first puts the hero's picture on (6, 6), so that the key press has something to
    // erase there.
    form.PutMap();
    QTest::keyClick(&form, Qt::Key_Right);
    platform::Bitmap chr;
    chr.LoadFromFile(QZ_INSTALL_DIR "/MYCHR01.BMP");
    const window::BoardPainter& painter = form.Painter();
    int heroPixels = 0, oldCellPixels = 0;
    for (int dy = 0; dy < 32; ++dy)
        for (int dx = 0; dx < 32; ++dx) {
            const uint32_t sprite = chr.Pixel(5 * 32 + dx, 6 * 32 + dy);  // 101, facing right
            // White sprite pixels are left out because they do not belong to the figure. The rest
            // must show on the new cell (7, 6) in the sprite's own colour.
            if (sprite != 0xFFFFFF && painter.Screen().Pixel(7 * 32 + dx, 6 * 32 + dy) == sprite) ++heroPixels;
            // Cell (2, 2) is plain floor that the hero never touched, so it serves as the pattern
            // for the cell he left.
            if (painter.Screen().Pixel(6 * 32 + dx, 6 * 32 + dy) != painter.Screen().Pixel(2 * 32 + dx, 2 * 32 + dy))
                ++oldCellPixels;
        }
    // A cell has 32 * 32 = 1024 pixels. The limit asks for clear evidence of the figure without
    // fixing how many pixels it has, while the old cell below allows no difference at all.
    EXPECT_GT(heroPixels, 100) << "the hero stands on his new cell";
    EXPECT_EQ(oldCellPixels, 0) << "his old cell is plain floor again";
}

TEST_F(GameWindowTest, GiveUpKeyRestartsTheStageAfterItsMessage) {
    game.HenInfo.Path = dir.Path();
    // The file is written while the hero stands on x = 6. He is moved to 3 afterwards, so finding
    // him on 6 again shows that the stage was read anew.
    game.WriteMapData(board::rtN, 0);
    form.show();
    game.MyZan = 2;
    game.MyX = 3;
    // The click has to be arranged beforehand, because the key press does not return until the
    // message it opens has been closed.
    Soon([this] { message.lbMesClick(); });
    QTest::keyClick(&form, Qt::Key_G, Qt::NoModifier);
    EXPECT_EQ(message.lbMes->text(), QStringLiteral("ＧＩＶＥ　ＵＰ"));
    EXPECT_EQ(game.MyZan, 1);
    EXPECT_EQ(game.MyX, 6) << "the stage started again from its file";
}

TEST_F(GameWindowTest, EnemyTimerTicksMoveTheirSlot) {
    // The enemy stands in the hero's column, three cells above him. A chaser therefore has to
    // change Y, while X stays at 6.
    game.Enemy[2] = {.X = 6, .Y = 3, .Color = 0, .Kind = board::ekChaser, .Chip = 146, .Active = 1};
    form.SetTimer(2, 1, true);
    EXPECT_TRUE(form.enemyTimers[1]->Ticking());
    EXPECT_EQ(form.enemyTimers[1]->Interval(), 1);
    EXPECT_TRUE(WaitFor([&] { return game.Enemy[2].Y != 3; }));
    // The timer is stopped before the position is checked, so that no further tick moves the enemy
    // between the two checks.
    form.EnableTimer(2, false);
    EXPECT_FALSE(form.enemyTimers[1]->Enabled());
    EXPECT_EQ(game.Enemy[2].X, 6);
    EXPECT_GT(game.Enemy[2].Y, 3) << "the chaser comes toward the hero";

    // SetTimer with false stores the period without starting; EnableTimer later starts with the
    // period stored, here 300.
    form.SetTimer(1, 300, false);
    EXPECT_EQ(form.enemyTimers[0]->Interval(), 300);
    EXPECT_FALSE(form.enemyTimers[0]->Enabled());
    form.EnableTimer(1, true);
    EXPECT_TRUE(form.enemyTimers[0]->Ticking());
    form.EnableTimer(1, false);
}

// Enemies on the hero's cell whose timers are switched on without ever having
// been given a period: they must never tick, however often the loop runs.
TEST_F(GameWindowTest, AnEnemyTimerWithoutAPeriodNeverTicks) {
    // Interval is not named in the initializer, so the slot carries no period. The enemy shares
    // the hero's cell, where a single tick would hurt him and show in his life.
    const board::EnemySlot kOnTheHero = {.X = 6, .Y = 6, .Kind = board::ekChaser, .Active = 1};
    const struct {
        const char* what;
        std::function<void(Board&)> enemies;
        bool popupRead;  // the stage is read by "データ読み込み" after an enemy-free N-00
        int slot;        // a slot whose timer is switched on
    } kCases[] = {
        {"popup read after an enemy-free N-00", [&](Board& b) { b.Enemy[1] = b.Enemy[2] = b.Enemy[3] = kOnTheHero; },
         true, 1},
        {"a slot whose Active is 2", [&](Board& b) { b.Enemy[2] = kOnTheHero, b.Enemy[2].Active = 2; }, false, 2},
        {"a slot of kind 3", [&](Board& b) { b.Enemy[3] = kOnTheHero, b.Enemy[3].Kind = 3; }, false, 3},
    };
    // The empty first entry lets the table's slot numbers 1 to 3 be used as indices directly.
    platform::Timer* const timers[] = {nullptr, form.enemyTimers[0], form.enemyTimers[1], form.enemyTimers[2]};
    game.HenInfo.Path = dir.Path();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        Room();
        // Stage 0 is written while the room has no enemies and stage 1 after they are placed. The
        // second Room() then clears the slots in memory, so the enemies can come back just from a
        // file.
        game.WriteMapData(board::rtN, 0);
        c.enemies(game);
        game.WriteMapData(board::rtN, 1);
        Room();
        // In the popup case the enemy-free stage 0 is started first and gives no slot a period;
        // the command then brings in the enemies. The other cases start stage 1 itself.
        game.StartStage(board::rtN, c.popupRead ? 0 : 1);
        if (c.popupRead) form.ppMnu_MapDataRead->trigger();
        game.MyLife = 10, game.MyZan = 5;

        // A plain Qt timer with period 0 fires on each pass of the event loop, so fifty passes
        // would cost the hero life if the missing period were handed on as 0.
        for (int pass = 0; pass < 50; ++pass) QApplication::processEvents();

        EXPECT_EQ(game.MyLife, 10);
        EXPECT_EQ(game.MyZan, 5);
        // Enabled and Ticking are separate answers: the slot's timer is switched on, yet with
        // period 0 it does not run.
        EXPECT_TRUE(timers[c.slot]->Enabled());
        EXPECT_EQ(timers[c.slot]->Interval(), 0);
        EXPECT_FALSE(timers[c.slot]->Ticking());
    }
}

TEST_F(GameWindowTest, StageLabelAndChapterNameShowTheirWholeText) {
    for (const char* label : {"Ｎ－00", "Ｍ－08", "Ｍ－33", "Ｂ－100"}) {
        form.SetStageLabel(label);
        const QFontMetrics metrics(form.lbStage->font());
        // The label has to grow with its text: the room for two digits is not enough for three.
        // Its left edge must stay at 440, so it grows to the right.
        EXPECT_GE(form.lbStage->width(), metrics.horizontalAdvance(QString::fromUtf8(label))) << label;
        EXPECT_EQ(form.lbStage->x(), 440) << label;
    }
    const QString name = QStringLiteral("三色水晶の城");
    // The chapter name arrives as Shift-JIS bytes and is decoded for the label, whereas
    // SetStageLabel above takes UTF-8.
    form.SetHenName(platform::ToShiftJis(name));
    EXPECT_EQ(form.lbHenName->text(), name);
    EXPECT_GE(form.lbHenName->width(), QFontMetrics(form.lbHenName->font()).horizontalAdvance(name));
    EXPECT_EQ(form.lbHenName->x(), 288);
}

TEST_F(GameWindowTest, ShowModalStartsAGameAndEndsWithTheResultSet) {
    game.HenInfo.Path = dir.Path();
    // The stage file gets a hero on x = 8. The values changed after writing, 0 and x = 1, must
    // then be replaced by the new game's 5 and the file's 8.
    game.MyX = 8, game.MyLife = 6;
    game.WriteMapData(board::rtN, 0);
    game.MyZan = 0, game.MyX = 1;

    // ShowModal blocks until the window has a result, so the checks on the running game are
    // arranged first and run from inside its event loop.
    Soon([&] {
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.lbStage->text(), QStringLiteral("Ｎ－00"));
        EXPECT_EQ(form.lbHenName->text(), QStringLiteral("見本"));
        EXPECT_EQ(game.MyZan, 5);
        EXPECT_EQ(game.MyX, 8);
        EXPECT_EQ(form.lblMyLife->text(), "    6");
        // Setting a result ends the modal loop. 99 is chosen apart from 2, the result of closing,
        // so the return value shows which of the two ended it.
        form.SetModalResult(99);
    });
    EXPECT_EQ(form.ShowModal(), 99);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(GameWindowTest, ClosingOrQuittingGivesTheCancelResult) {
    game.HenInfo.Path = dir.Path();
    game.WriteMapData(board::rtN, 0);
    const std::function<void()> kEnds[] = {
        [&] { form.Close(); },
        [&] { form.Exit1->trigger(); },
    };
    // The same window is run twice, so the second pass also shows that a closed window can start a
    // game again.
    for (const auto& end : kEnds) {
        Soon(end);
        EXPECT_EQ(form.ShowModal(), 2);
        EXPECT_FALSE(form.isVisible());
    }
}

// The game's start reports a missing first stage; closing the window while
// the report is open ends the game with the cancel result once the report is
// answered. A lost close would leave the game's loop running behind a hidden
// window: after a generous while the test ends that loop with 99.
TEST_F(GameWindowTest, ClosingWhileTheGameStartsEndsTheGame) {
    game.HenInfo.Path = dir.Path() + "/missing";
    QTimer::singleShot(10000, &form, [this] { form.SetModalResult(99); });
    // The callback runs while the error report is open, that is, before the start of the game has
    // finished; this is the moment at which the close must not be lost.
    MessageBoxes boxes([this] { form.Close(); });
    EXPECT_EQ(form.ShowModal(), 2);
    EXPECT_FALSE(form.isVisible());
    // One report means that the start was not tried again after the first failure.
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_TRUE(boxes.Seen().front().text.contains("MAP_DATA.N00")) << boxes.Seen().front().text.toStdString();
}

TEST_F(GameWindowTest, ComingBackFromAMessageStartsNoNewGame) {
    game.HenInfo.Path = dir.Path();
    game.WriteMapData(board::rtN, 0);
    Soon([&] {
        // 3 and 9 differ from what a new start would set, 5 and the 6 in the stage file, so a
        // restart would show in both values.
        game.MyZan = 3, game.MyX = 9;
        // This second click is arranged from inside the game's own loop, as PutMes waits in a loop
        // nested within it.
        Soon([this] { QTest::mouseClick(message.lbMes, Qt::LeftButton); });
        EXPECT_EQ(form.PutMes("STAGE CLEAR"), 2);
        // A start queued by the window's return would not have run yet; processing the events
        // gives it the chance to show before the values are checked.
        QApplication::processEvents();
        EXPECT_EQ(game.MyZan, 3);
        EXPECT_EQ(game.MyX, 9);
        form.SetModalResult(99);
    });
    EXPECT_EQ(form.ShowModal(), 99);
}

TEST_F(GameWindowTest, AStageFileThatCannotBeReadIsReportedAndTheWindowGoesOn) {
    game.HenInfo.Path = dir.Path() + "/missing";
    // With an active enemy in slot 1, a command that carried on after the failed read would switch
    // its timer on. The check at the end relies on this.
    game.Enemy[1].Active = 1;
    MessageBoxes boxes;
    form.ppMnu_MapDataRead->trigger();
    ASSERT_EQ(boxes.Seen().size(), 1u);
    const SeenBox& box = boxes.Seen().front();
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.title, "Qz");
    EXPECT_TRUE(box.text.contains("MAP_DATA.N01")) << box.text.toStdString();
    EXPECT_FALSE(form.enemyTimers[0]->Enabled()) << "the command ended at the error";
}

TEST_F(GameWindowTest, DiagnosticButtonPutsTheMaskOnTheBoard) {
    form.maskButton->click();
    EXPECT_EQ(form.Painter().Screen().Image(), form.Painter().MaskBmp().Image());
}

// Chapter folders are named in Shift-JIS; the report shows their names.
TEST_F(GameWindowTest, AFileErrorShowsTheFileNameDecodedFromShiftJis) {
    for (const char* folder : {"第一章", "ｶﾀｶﾅの章", "三色水晶の城"}) {
        // The path is stored as Shift-JIS bytes, while the expected message below is UTF-8. The
        // folder names mix kanji, which take two bytes each, with half-width katakana, which take
        // one.
        game.HenInfo.Path = dir.Path() + "/" + platform::ToShiftJis(QString::fromUtf8(folder));
        MessageBoxes boxes;
        form.ppMnu_MapDataRead->trigger();
        ASSERT_EQ(boxes.Seen().size(), 1u) << folder;
        EXPECT_EQ(boxes.Seen().front().text.toStdString(),
                  "Cannot open file \"" + dir.Path() + "/" + folder + "\\MAP_DATA.N01\". No such file or directory");
    }
}

TEST_F(GameWindowTest, WithoutSheetsItReportsAtCreationAndRefusesToStartAGame) {
    TempDir empty;
    // Held by pointer because the window has to be built inside the inner block but used after it.
    // Ending that block closes the first collection of message boxes, so the refusal later is
    // counted apart.
    std::unique_ptr<GameWindow> sheetless;
    {
        MessageBoxes created;
        sheetless = std::make_unique<GameWindow>(gameDialogs, empty.Path() + "/");
        ASSERT_EQ(created.Seen().size(), 1u);
        EXPECT_EQ(created.Seen().front().icon, QMessageBox::Critical);
        EXPECT_TRUE(created.Seen().front().text.contains("MAPCHR01.BMP")) << created.Seen().front().text.toStdString();
    }
    // From here on the name form means the window without sheets, not the fixture's prepared one.
    GameWindow& form = *sheetless;
    EXPECT_FALSE(form.Painter().Ready());
    EXPECT_EQ(form.Game().MyZan, 0) << "creation stopped before the hero was set up";
    EXPECT_THROW(form.Prepare(), platform::FileError) << "the controls are made, the sheets still missing";
    EXPECT_FALSE(form.Painter().Ready());

    // A copy of the picture, compared after the drawing calls: with no sheets loaded they must
    // leave the screen as it was and not fail.
    const platform::Bitmap before = form.Painter().Screen();
    form.PutMap();
    form.PutChip(0, 0, board::mcWall, 1);
    form.PutMyChara(0, 0, 1);
    form.maskButton->click();
    EXPECT_EQ(form.Painter().Screen().Image(), before.Image());

    MessageBoxes refused;
    // No callback is arranged to end a game here. The call has to come back by itself with the
    // cancel result, without showing the window.
    EXPECT_EQ(form.ShowModal(), 2);
    ASSERT_EQ(refused.Seen().size(), 1u);
    EXPECT_EQ(refused.Seen().front().icon, QMessageBox::Critical);
    EXPECT_TRUE(refused.Seen().front().text.contains("MAPCHR01.BMP"));
    EXPECT_FALSE(form.isVisible());
}

// Keys pressed while the message shows change nothing; its own timer closes it.
TEST_F(GameWindowTest, PutMesClosesOnTheMessageTimerAndIgnoresKeys) {
    // The state is recorded while the message is up and checked later, because the checks after
    // PutMes run when it is already closed.
    bool openAfterKeys = false;
    Soon([&] {
        // Escape and Return close an ordinary Qt dialog, and Space presses a focused button, so
        // these are the keys most likely to end the message early.
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_A}) QTest::keyClick(&message, key);
        openAfterKeys = message.isVisible();
    });
    ClickIfStillOpenLater();
    // The return value tells how the message ended: 1 for its own timer, 2 for a click on the
    // text.
    EXPECT_EQ(form.PutMes("STAGE CLEAR"), 1);
    EXPECT_TRUE(openAfterKeys);
    EXPECT_FALSE(message.isVisible());
    EXPECT_EQ(message.lbMes->text(), "STAGE CLEAR") << "the text stays until the next message";
}

TEST_F(GameWindowTest, PutMesClosesOnlyOnAClickOnTheText) {
    bool openAfterMisses = false;
    Soon([&] {
        // Positions are relative to the widget that is clicked, so each click goes to the intended
        // widget and not to whatever lies above it.
        QTest::mouseClick(message.frame, Qt::LeftButton, {}, QPoint(2, 2));      // the white frame
        QTest::mouseClick(message.panel, Qt::LeftButton, {}, QPoint(3, 3));      // blue, outside the text
        QTest::mouseClick(message.lbMes, Qt::RightButton, {}, QPoint(100, 20));  // not a click
        // Recorded before the final left click, since that one does close the message.
        openAfterMisses = message.isVisible();
        QTest::mouseClick(message.lbMes, Qt::LeftButton, {}, QPoint(100, 20));
    });
    ClickIfStillOpenLater();
    EXPECT_EQ(form.PutMes("ＧＩＶＥ　ＵＰ"), 2);
    EXPECT_TRUE(openAfterMisses);
    EXPECT_EQ(message.lbMes->text(), QStringLiteral("ＧＩＶＥ　ＵＰ"));
}

TEST_F(GameWindowTest, TwoMessagesInARowEachWaitForTheirOwnClose) {
    for (const char* text : {"ＧＩＶＥ　ＵＰ", "ＧＡＭＥ　ＯＶＥＲ"}) {
        QString shown;
        Soon([&] {
            // The text is taken before the click and the result compared afterwards. A second
            // message that was closed by something left over from the first would leave this
            // string empty.
            shown = message.lbMes->text();
            message.lbMesClick();
        });
        EXPECT_EQ(form.PutMes(text), 2);
        EXPECT_EQ(shown, QString::fromUtf8(text));
    }
}

TEST_F(GameWindowTest, TheBoardShowsEveryPixelAsAWholeBlockOnAScreenScaledByTwo) {
    window::BoardPainter& painter = form.Painter();
    // Without sheets the drawing calls do nothing, and an empty picture would pass the comparison
    // without proving sharp pixels.
    ASSERT_TRUE(painter.Ready());
    // Tiles and sprites side by side: hard edges everywhere.
    const uint8_t tiles[] = {1, 3, 4, 5, 17, 19, 35, 51, 85, 117};
    const uint8_t sprites[] = {97, 98, 100, 101, 129, 145, 147};
    for (int i = 0; i < int(std::size(tiles)); ++i) painter.DrawChip(i, 2, tiles[i], 1);
    // The seven sprites go over the first seven of the ten tiles in row 2, so the picture has
    // figures on a background as well as bare tiles.
    for (int i = 0; i < int(std::size(sprites)); ++i) painter.DrawChip(i, 2, sprites[i], 2);
    painter.PutChip(0, 0, 0, 1);
    EXPECT_TRUE(ShowsSharpAtTwice(*form.imgBoard, painter.Screen().Image()));
}

// The chapter in use that an earlier run wrote is read when the game window
// is created, before any game starts.
TEST_F(GameWindowTest, CreationReadsTheChapterInUse) {
    // The file has to exist before the window is built, because the chapter is read during
    // construction.
    Installation installation;
    const std::string name = platform::ToShiftJis(QStringLiteral("第一章"));
    const std::string useHen = "[Use-Hen]\r\nName=" + name + "\r\nPath=.\\QZ_DAT\\Ch1\r\nMaxStage=40\r\n";
    installation.dir.Write("USEHEN.INI", {useHen.begin(), useHen.end()});

    GameWindow created(gameDialogs, QZ_INSTALL_DIR "/");

    const board::Board& board = created.Game();
    EXPECT_EQ(board.HenInfo.Name, name);
    EXPECT_EQ(board.HenInfo.Path, ".\\QZ_DAT\\Ch1");
    // The file says 40 but the board holds 33: the number of stages is limited on reading, while
    // the name and the path are kept as written.
    EXPECT_EQ(board.HenInfo.MaxStage, 33);
    EXPECT_EQ(board.MyZan, 5);
    EXPECT_EQ(board.UsrData.Route, 0);
}

}  // namespace

// The grid holds no hero: an enemy that walks on from his cell leaves him
// drawn there, as a full redraw shows him.
TEST_F(GameWindowTest, AWandererLeavingTheHerosCellLeavesHimDrawn) {
    board::Board& game = form.Game();
    SetOpenField(game);
    game.MyX = 6, game.MyY = 6, game.MyDir = 1, game.MyLife = 10;
    for (int n = 1; n <= 3; ++n) game.Enemy[n] = {};
    board::EnemySlot& wanderer = game.Enemy[1];
    // The enemy starts on the hero's own cell, so its first step away is the one that has to draw
    // that cell again.
    wanderer.Active = 1, wanderer.Kind = board::ekWanderer, wanderer.X = 6, wanderer.Y = 6;
    game.SetEnemyChip(1);
    form.PutMap();
    // A move need not lead to a step, so the call is repeated until the wanderer has left. The
    // bound ends the loop if it never does, and the check after it reports that.
    for (int i = 0; i < 1000 && wanderer.X == 6 && wanderer.Y == 6; ++i) form.Session().MoveEnemy(1);
    ASSERT_FALSE(wanderer.X == 6 && wanderer.Y == 6) << "the wanderer never stepped";
    // This picture came from drawing single cells during the move. The full redraw that follows
    // must give the same one, or the hero was wiped from his cell.
    const QImage shown = form.Painter().Screen().Image();
    form.PutMap();
    EXPECT_EQ(form.Painter().Screen().Image(), shown);
}
