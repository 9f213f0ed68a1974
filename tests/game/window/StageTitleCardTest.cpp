// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTranslator>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "game/board/Routes.h"
#include "game/dialogs/MenuWindow.h"
#include "game/dialogs/MessageWindow.h"
#include "game/dialogs/StageSelectWindow.h"
#include "game/play/TapePlayer.h"
#include "game/window/GamePause.h"
#include "game/window/GameWindow.h"
#include "game/window/StageTitleCard.h"
#include "platform/qt/ShiftJis.h"
#include "platform/qt/Timer.h"
#include "tests/support/PreparedGameWindow.h"
#include "tests/support/TapeRoom.h"
#include "tests/support/TempDir.h"

namespace {

using namespace board;

// Drives a shown game window with keys, clicks and menu entries, and checks the card that puts a
// stage's title and hint over the board. The fixture writes two stages and a words file into a
// temporary folder and points the game at it; each test then starts a stage itself. While the card
// shows, the enemy timers stand still, and the key or click that removes it is not played. The
// words are looked up through Qt's translators when a stage starts, so a test installs its
// translator just round that start.
const QString kTitle = QStringLiteral("はじめの一歩");
const QString kHint = QStringLiteral("クリスタルを押して、同じ色の上がったゲートに当てよう。");

// Copies the text byte for byte without a terminator, which keeps the two-byte Shift_JIS
// characters intact.
std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// The game window on a chapter of its own folder whose N-00 has words and
// whose B-01 has none.
class StageTitleCardTest : public ::testing::Test {
protected:
    // The files are written before the game is pointed at their folder. Waiting until the window
    // is exposed matters because the tests send it keys and grab its board. No stage is started
    // here, so that a test can still change the words first.
    StageTitleCardTest() {
        dir.Write("MAP_DATA.N00", TapeRoom(9));
        dir.Write("_B_/MAP_DATA.B01", TapeRoom(9));
        WriteWords("[N00]\r\nTitle=" + platform::ToShiftJis(kTitle) + "\r\nHint=" + platform::ToShiftJis(kHint) +
                   "\r\n");
        form.Game().HenInfo = {"Ch", dir.Path(), 1};
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    // Replaces the whole file; the tests rely on the next new game reading it again.
    void WriteWords(const std::string& ini) { dir.Write("MAPWORDS.INI", Bytes(ini)); }
    // A new game, with the enemies held by the test so that only its keys play.
    void NewGame() {
        // The hold comes before the start, so the enemies are already held when the stage begins.
        form.Pausing().Hold();
        form.FormActivate();
    }
    window::StageTitleCard& Card() { return form.TitleCard(); }
    // The menu is never opened on screen, so its aboutToShow signal is sent by hand before the
    // entry is handed out; the tests read the entry's enabled state only after that. Returns null
    // if no entry has this text.
    QAction* HelpEntry() {
        QMenu* help = form.menuBar()->actions().last()->menu();
        for (QAction* action : help->actions())
            if (action->text() == QStringLiteral("この面の説明")) {
                emit help->aboutToShow();
                return action;
            }
        return nullptr;
    }

    // The folder and the dialogs are declared before the window and so are destroyed after it.
    TempDir dir;
    dialogs::MenuWindow menu;
    dialogs::MessageWindow message;
    dialogs::StageSelectWindow stageSelect;
    PreparedGameWindow form{menu, message, stageSelect};
};

// Answers the stage words it is given in English, and nothing else.
class WordsTranslator : public QTranslator {
public:
    explicit WordsTranslator(std::map<QString, QString> english) : english_(std::move(english)) {}
    // A null string tells Qt that this translator has no answer, and the source text is used if no
    // other translator has one. Both the context and the whole source text must match.
    QString translate(const char* context, const char* source, const char*, int) const override {
        const auto it = english_.find(QString::fromUtf8(source));
        return QByteArray(context) == "StageWords" && it != english_.end() ? it->second : QString();
    }
    // The base class reports itself empty as long as no translation file is loaded, and this class
    // never loads one.
    bool isEmpty() const override { return false; }

private:
    std::map<QString, QString> english_;
};

}  // namespace

// The stage starts behind its card: drawn, the enemies held, until the first
// key, which takes the card away and plays nothing; the enemies then start.
TEST_F(StageTitleCardTest, AStageWithWordsHoldsEveryEnemyUntilTheFirstKeyWhichMovesNothing) {
    // Called directly and not through NewGame(), whose hold would keep the timers still after the
    // card has gone.
    form.FormActivate();
    ASSERT_TRUE(Card().Showing());
    EXPECT_EQ(Card().TitleLines(), QStringList{kTitle});
    // The hint is wrapped for display, so its lines are joined and spaces removed; the comparison
    // then does not depend on where the lines break.
    EXPECT_EQ(Card().HintLines().join(QString()).remove(' '), kHint);
    EXPECT_FALSE(Card().hasFocus());
    for (const platform::Timer* timer : form.enemyTimers) EXPECT_FALSE(timer->Ticking());
    // Taken while the card is up, so that any change made by the first key would show in the
    // comparison below.
    const std::vector<uint8_t> before = play::StateImage(form.Game());

    // Drawn over the board: a dark box inside it, under the text.
    const QRect box = Card().Box();
    EXPECT_TRUE(form.imgBoard->rect().contains(box));
    // Two pixels in from the lower left corner, this point is on the box's background. Lightness
    // runs from 0 to 255, so below 64 is its darkest quarter.
    const QColor inside = form.imgBoard->grab().toImage().pixelColor(box.left() + 2, box.bottom() - 2);
    EXPECT_LT(inside.lightness(), 64);

    QTest::keyClick(&form, Qt::Key_Left);
    EXPECT_FALSE(Card().Showing());
    EXPECT_EQ(play::StateImage(form.Game()), before) << "the key that takes the card away plays nothing";
    EXPECT_TRUE(form.Session().Attempt()->inputs.empty()) << "nor is it on the tape";
    EXPECT_TRUE(form.enemyTimers[0]->Ticking());
    EXPECT_TRUE(form.enemyTimers[1]->Ticking());
    EXPECT_FALSE(form.enemyTimers[2]->Ticking()) << "an empty slot stays off";
    QTest::keyClick(&form, Qt::Key_Left);
    EXPECT_EQ(form.Game().MyX, 5) << "the next key plays";
}

TEST_F(StageTitleCardTest, AClickTakesTheCardAwayToo) {
    form.FormActivate();
    ASSERT_TRUE(Card().Showing());
    // The click is delivered to the card itself, at a point in the card's own coordinates.
    QTest::mouseClick(&Card(), Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_FALSE(Card().Showing());
    EXPECT_TRUE(form.enemyTimers[0]->Ticking());
}

TEST_F(StageTitleCardTest, AStageWithoutWordsStartsItsTimersAtOnce) {
    // The order of the rows matters: the first start finds the words file in place but no words
    // for B-01, and the second removes the file before it starts N-00.
    const struct {
        const char* what;
        std::function<void()> start;
    } kStarts[] = {
        {"a chosen stage", [&] { form.Session().StartStage(rtB, 1); }},
        {"a new game in a chapter without words",
         [&] {
             std::filesystem::remove(dir / "MAPWORDS.INI");
             form.FormActivate();
         }},
    };
    for (const auto& s : kStarts) {
        s.start();
        EXPECT_FALSE(Card().Showing()) << s.what;
        EXPECT_TRUE(form.enemyTimers[0]->Ticking()) << s.what;
        EXPECT_TRUE(form.enemyTimers[1]->Ticking()) << s.what;
    }
}

TEST_F(StageTitleCardTest, LongWordsAreWrappedAndCutToTheBoard) {
    const QString title(40, QChar(0x9577)), hint(120, QChar(0x9577));  // 長: as long as the file keeps
    WriteWords("[N00]\r\nTitle=" + platform::ToShiftJis(title) + "\r\nHint=" + platform::ToShiftJis(hint) + "\r\n");
    // A key must equal the looked-up text exactly. The title is therefore keyed by the first 32 of
    // its 40 characters, the hint by all 120.
    WordsTranslator english({{title.left(32), QStringLiteral("The longest title ever given to a stage, ").repeated(3)},
                             {hint, QStringLiteral("Push the crystal up against its gate. ").repeated(20)}});
    for (const bool translated : {false, true}) {
        // The translator is in place only during the start. The lines checked afterwards show that
        // the card keeps the words it was given then.
        if (translated) QCoreApplication::installTranslator(&english);
        NewGame();
        QCoreApplication::removeTranslator(&english);
        ASSERT_TRUE(Card().Showing());
        EXPECT_EQ(Card().TitleLines().size(), 2) << translated;
        EXPECT_EQ(Card().HintLines().size(), 4) << translated;
        EXPECT_TRUE(Card().HintLines().last().endsWith(QChar(0x2026))) << "what does not fit ends in an ellipsis";
        EXPECT_TRUE(form.imgBoard->rect().contains(Card().Box())) << translated;
        // Removes the card so that the next round has to bring up its own.
        QTest::keyClick(&form, Qt::Key_Left);
    }
}

// Help shows the card again over the held game; a key takes it away and
// plays nothing, and the enemies go on.
TEST_F(StageTitleCardTest, TheHelpMenuShowsTheCardAgainOverTheHeldGame) {
    // The first key only takes the card away and the second makes the step to column 5, the
    // position that must survive the card's second showing.
    form.FormActivate();
    QTest::keyClick(&form, Qt::Key_Left);
    QTest::keyClick(&form, Qt::Key_Left);
    ASSERT_FALSE(Card().Showing());
    ASSERT_EQ(form.Game().MyX, 5);
    QAction* entry = HelpEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    entry->trigger();
    EXPECT_TRUE(Card().Showing());
    EXPECT_TRUE(form.Pausing().Stopped());
    for (const platform::Timer* timer : form.enemyTimers) EXPECT_FALSE(timer->Ticking());
    QTest::keyClick(&form, Qt::Key_Left);
    EXPECT_FALSE(Card().Showing());
    EXPECT_EQ(form.Game().MyX, 5) << "the key that takes the card away plays nothing";
    EXPECT_TRUE(form.enemyTimers[0]->Ticking());

    form.Session().StartStage(rtB, 1);
    EXPECT_FALSE(HelpEntry()->isEnabled()) << "B-01 has no words";

    // A chapter without the file plays as before.
    std::filesystem::remove(dir / "MAPWORDS.INI");
    // With the words file gone even N-00 has nothing to show, so there is no card and the menu
    // entry is disabled.
    NewGame();
    EXPECT_FALSE(Card().Showing());
    EXPECT_FALSE(HelpEntry()->isEnabled());
}

TEST_F(StageTitleCardTest, TitlesAreShownInTheGamesLanguageWhenTranslated) {
    // Only the title has a translation, so the lookup of the hint finds nothing and leaves the
    // original text.
    WordsTranslator english(std::map<QString, QString>{{kTitle, QStringLiteral("First Steps")}});
    QCoreApplication::installTranslator(&english);
    NewGame();
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(Card().TitleLines(), QStringList{QStringLiteral("First Steps")});
    EXPECT_EQ(Card().HintLines().join(QString()).remove(' '), kHint) << "no translation: the chapter's own text";
}
