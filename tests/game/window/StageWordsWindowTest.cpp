// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTranslator>
#include <filesystem>
#include <map>

#include "game/board/Routes.h"
#include "game/dialogs/MenuWindow.h"
#include "game/dialogs/MessageWindow.h"
#include "game/dialogs/StageSelectWindow.h"
#include "game/window/GameWindow.h"
#include "game/window/StageWordsBanner.h"
#include "platform/qt/ShiftJis.h"
#include "platform/qt/Timer.h"
#include "tests/support/PreparedGameWindow.h"
#include "tests/support/TapeRoom.h"
#include "tests/support/TempDir.h"

namespace {

using namespace board;

// Drives a shown game window and checks the banner that displays a stage's title and hint over the
// board while the game goes on. The fixture writes two stages and a words file into a temporary
// folder, and NewGame() starts the first one with the enemy timers off. Unlike a card that holds
// the game, the banner lets the first key play and disappears with it, or after its own timer. The
// tests then follow the words through stage changes, the Help menu, overlong texts and
// translation.
const QString kTitle = QStringLiteral("はじめの一歩");
const QString kHint = QStringLiteral("クリスタルを押して、同じ色の上がったゲートに当てよう。");

// The iterator pair selects the range constructor, so the result holds exactly the string's bytes,
// including those of Shift_JIS characters.
std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// The game window on a chapter of its own folder whose N-00 has words and
// whose B-01 has none.
class StageWordsWindowTest : public ::testing::Test {
protected:
    // Only prepares the folder and shows the window; a test starts the stage itself and may
    // rewrite the words before that. Exposure is awaited because keys are sent and the board is
    // grabbed later.
    StageWordsWindowTest() {
        dir.Write("MAP_DATA.N00", TapeRoom(9));
        dir.Write("_B_/MAP_DATA.B01", TapeRoom(9));
        WriteWords("[N00]\r\nTitle=" + platform::ToShiftJis(kTitle) + "\r\nHint=" + platform::ToShiftJis(kHint) +
                   "\r\n");
        form.Game().HenInfo = {"Ch", dir.Path(), 1};
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    // Overwrites the whole file, so a section left out of the new text is gone. The tests expect
    // the change at the next new game.
    void WriteWords(const std::string& ini) { dir.Write("MAPWORDS.INI", Bytes(ini)); }
    // A new game, with the enemies held so that only the test's keys play.
    void NewGame() {
        // The timers are switched off after the start, because the start itself may turn them on.
        // From here to the end of the call no events are processed by this helper, so the test's
        // keys come first.
        form.FormActivate();
        for (platform::Timer* timer : form.enemyTimers) timer->SetEnabled(false);
    }
    window::StageWordsBanner& Banner() { return form.StageWords(); }
    // Sends aboutToShow in place of opening the menu, so that the entry's enabled state is brought
    // up to date for the stage now running. Call it again after each change of stage; null means
    // that no entry has this text.
    QAction* HelpEntry() {
        QMenu* help = form.menuBar()->actions().last()->menu();
        for (QAction* action : help->actions())
            if (action->text() == QStringLiteral("この面の説明")) {
                emit help->aboutToShow();
                return action;
            }
        return nullptr;
    }

    // Destroyed last, after the window that reads its stages from this folder.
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
    // Answers only in the StageWords context and for an exact source text. Otherwise the null
    // string lets Qt go on to other translators and finally to the source itself.
    QString translate(const char* context, const char* source, const char*, int) const override {
        const auto it = english_.find(QString::fromUtf8(source));
        return QByteArray(context) == "StageWords" && it != english_.end() ? it->second : QString();
    }
    // Without this override the base class would call itself empty, since no translation file is
    // ever loaded into it.
    bool isEmpty() const override { return false; }

private:
    std::map<QString, QString> english_;
};

}  // namespace

TEST_F(StageWordsWindowTest, AStageStartShowsItsWordsWhileKeysPlayOn) {
    NewGame();
    ASSERT_TRUE(Banner().isVisible());
    EXPECT_EQ(Banner().TitleLines(), QStringList{kTitle});
    // Joining the wrapped lines and dropping spaces gives back the hint as written, wherever the
    // lines were broken.
    EXPECT_EQ(Banner().HintLines().join(QString()).remove(' '), kHint);
    EXPECT_TRUE(Banner().HideTimer().isActive()) << "it goes away by itself";
    // The timer's state and interval are checked instead of waiting for it to run out, which keeps
    // the test quick.
    EXPECT_EQ(Banner().HideTimer().interval(), window::StageWordsBanner::kShowMs);
    EXPECT_FALSE(Banner().hasFocus());

    // Drawn over the board: a dark box inside it, under the text.
    const QRect box = Banner().Box();
    EXPECT_TRUE(form.imgBoard->rect().contains(box));
    // A point just inside the lower left corner shows the box's background and not its text; a
    // lightness under 64 of 255 counts as dark.
    const QColor inside = form.imgBoard->grab().toImage().pixelColor(box.left() + 2, box.bottom() - 2);
    EXPECT_LT(inside.lightness(), 64);

    // The first key plays at once and takes the words away.
    QTest::keyClick(&form, Qt::Key_Left);
    EXPECT_EQ(form.Game().MyX, 5);
    EXPECT_FALSE(Banner().isVisible());

    // The rows run in this order on one window, each starting from the stage the row before left
    // behind.
    const struct {
        const char* what;
        int32_t route, number;
        bool shown;
    } kStarts[] = {
        {"a stage without words", rtB, 1, false},
        {"the same stage again", rtB, 1, false},
        {"a chosen stage with words", rtN, 0, true},
        {"again, after a step", rtN, 0, true},
    };
    for (const auto& s : kStarts) {
        // The key takes away any words still showing. In the last row it removes those of the row
        // before, so a visible banner proves that this start showed them again.
        QTest::keyClick(&form, Qt::Key_Down);
        form.Session().StartStage(s.route, s.number);
        EXPECT_EQ(Banner().isVisible(), s.shown) << s.what;
    }
}

TEST_F(StageWordsWindowTest, LongWordsAreWrappedAndCutToTheBoard) {
    const QString title(40, QChar(0x9577)), hint(120, QChar(0x9577));  // 長: as long as the file keeps
    WriteWords("[N00]\r\nTitle=" + platform::ToShiftJis(title) + "\r\nHint=" + platform::ToShiftJis(hint) + "\r\n");
    // The title's key is the first 32 of its 40 characters and the hint's key is the full text, as
    // a lookup succeeds only on an exact match.
    WordsTranslator english({{title.left(32), QStringLiteral("The longest title ever given to a stage, ").repeated(3)},
                             {hint, QStringLiteral("Push the crystal up against its gate. ").repeated(20)}});
    for (const bool translated : {false, true}) {
        if (translated) QCoreApplication::installTranslator(&english);
        // Starts the stage while the translator is installed; the second round does so over the
        // banner of the first and must replace its words.
        NewGame();
        QCoreApplication::removeTranslator(&english);
        ASSERT_TRUE(Banner().isVisible());
        EXPECT_EQ(Banner().TitleLines().size(), 2) << translated;
        EXPECT_EQ(Banner().HintLines().size(), 4) << translated;
        EXPECT_TRUE(Banner().HintLines().last().endsWith(QChar(0x2026))) << "what does not fit ends in an ellipsis";
        EXPECT_LE(Banner().Box().right(), form.imgBoard->width());
        // On a board 384 pixels high the box may reach down to 192 at most, even with the longest
        // words.
        EXPECT_LE(Banner().Box().bottom(), form.imgBoard->height() / 2) << "the board stays in view";
    }
}

TEST_F(StageWordsWindowTest, TheHelpMenuShowsTheWordsAgain) {
    NewGame();
    // One key both hides the banner and moves the hero to column 5. The same column after the
    // entry is triggered shows that the stage was not started over.
    QTest::keyClick(&form, Qt::Key_Left);
    ASSERT_FALSE(Banner().isVisible());
    QAction* entry = HelpEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    entry->trigger();
    EXPECT_TRUE(Banner().isVisible());
    EXPECT_EQ(form.Game().MyX, 5) << "the stage goes on where it stood";

    // The entry is looked up again after the change of stage, because the lookup is what refreshes
    // its enabled state.
    form.Session().StartStage(rtB, 1);
    EXPECT_FALSE(HelpEntry()->isEnabled()) << "B-01 has no words";

    // A chapter without the file plays as before.
    std::filesystem::remove(dir / "MAPWORDS.INI");
    NewGame();
    EXPECT_FALSE(Banner().isVisible());
    EXPECT_FALSE(HelpEntry()->isEnabled());
}

TEST_F(StageWordsWindowTest, TitlesAreShownInTheGamesLanguageWhenTranslated) {
    // The map holds the title alone, so one start covers both cases: a title that is translated
    // and a hint that is not.
    WordsTranslator english(std::map<QString, QString>{{kTitle, QStringLiteral("First Steps")}});
    QCoreApplication::installTranslator(&english);
    NewGame();
    // Removed before the checks, which shows that the banner keeps the words from the start and
    // does not look them up again when read.
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(Banner().TitleLines(), QStringList{QStringLiteral("First Steps")});
    EXPECT_EQ(Banner().HintLines().join(QString()).remove(' '), kHint) << "no translation: the chapter's own text";
}
