// SPDX-License-Identifier: MIT
// Both programs under an English desktop: every text a window shows is
// translated, except the chapter data, and fits the place it is shown in.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTranslator>
#include <QtMath>
#include <functional>
#include <memory>

#include "game/app/QzProgram.h"
#include "game/dialogs/BoardTexts.h"
#include "game/window/StatusPictures.h"
#include "platform/qt/ShiftJis.h"
#include "platform/qt/Translation.h"
#include "story/player/Script.h"
#include "story/player/StoryWindow.h"
#include "story/scenes/Scenes.h"
#include "tests/support/Installation.h"
#include "tests/support/KeysAndClicks.h"
#include "tests/support/ModalScript.h"
#include "tests/translations/EnglishMain.h"

namespace {

// Kana, kanji, CJK punctuation and full-width forms: what no English text holds.
bool HasJapanese(const QString& text) {
    // Static, so the pattern is compiled once and not for each text checked.
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30FF}\\x{3400}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return text.contains(japanese);
}

void AddActions(const QList<QAction*>& actions, QStringList& texts) {
    for (const QAction* action : actions) {
        texts << action->text();
        // Goes down into submenus at any depth. A menu that is also a child widget of the window
        // is listed again by ShownTexts, which merely repeats a check.
        if (action->menu()) AddActions(action->menu()->actions(), texts);
    }
}

// Every text the window and its children show: captions, labels, buttons,
// group boxes, list items and menus, shown now or later.
QStringList ShownTexts(const QWidget& window) {
    QStringList texts{window.windowTitle()};
    // findChildren searches the whole tree below the window and doesn't ask whether a widget is
    // visible, so texts of hidden panels are collected as well.
    for (const QLabel* label : window.findChildren<QLabel*>()) texts << label->text();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) texts << button->text();
    for (const QGroupBox* box : window.findChildren<QGroupBox*>()) texts << box->title();
    for (const QListWidget* list : window.findChildren<QListWidget*>())
        for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) AddActions(bar->actions(), texts);
    for (const QMenu* menu : window.findChildren<QMenu*>()) AddActions(menu->actions(), texts);
    return texts;
}

// A label's text cut at its edge: wider than the label, or than its parent
// leaves it.
bool Fits(const QLabel& label) {
    // Labels that wrap or hold several lines pass unmeasured, since the width of their whole text
    // says nothing about being cut.
    if (label.wordWrap() || label.text().contains('\n')) return true;
    QTextDocument rich;
    rich.setDefaultFont(label.font());
    rich.setDocumentMargin(0);
    rich.setHtml(label.text());
    // Rich text has to be laid out first, because measuring its source would count the tags as
    // letters. The document margin is set to 0 above for the same reason: it would add to the
    // width. qCeil rounds up so that a part of a pixel counts as needed.
    const int width = Qt::mightBeRichText(label.text()) ? qCeil(rich.idealWidth())
                                                        : QFontMetrics(label.font()).horizontalAdvance(label.text());
    // A label can be wide enough itself and still run past its parent's edge. One 100 pixels wide
    // at x = 250 in a parent 300 wide has room for 50. The label must have a parent, as it is
    // dereferenced here.
    const int room = std::min(label.contentsRect().width(), label.parentWidget()->width() - label.x());
    return width <= room;
}

// No Japanese in the window but the chapter data, and every label shown whole.
void ExpectEnglish(const QWidget& window, const QStringList& chapterData = {}) {
    for (const QString& text : ShownTexts(window)) {
        // Chapter data is excused by exact text, so a caller has to pass each string as it is
        // shown. The width check below excuses nothing.
        if (chapterData.contains(text)) continue;
        EXPECT_FALSE(HasJapanese(text)) << text.toStdString();
    }
    for (const QLabel* label : window.findChildren<QLabel*>())
        EXPECT_TRUE(Fits(*label)) << label->text().toStdString() << " is cut at " << label->contentsRect().width()
                                  << " pixels";
}

// A picture drawn in English, and again with the translator taken out.
std::pair<QImage, QImage> EnglishAndJapanese(QTranslator* english, const std::function<QImage()>& draw) {
    const QImage inEnglish = draw();
    // Removing the translator brings back the Japanese source texts for the second drawing. It is
    // installed again before returning, or the tests that run later in this process would see
    // Japanese.
    QCoreApplication::removeTranslator(english);
    const QImage inJapanese = draw();
    QCoreApplication::installTranslator(english);
    return {inEnglish, inJapanese};
}

QImage Sign(void (story::SceneDrawer::*draw)()) {
    // The canvas and the scene are locals that the drawer works on, so they are declared before
    // it. The sign is passed as a member function pointer, which lets one helper draw any sign
    // without playing the story up to it.
    platform::Canvas canvas(562, 405, 0);
    story::SceneRecord scene;
    story::SceneDrawer drawer(canvas, scene, QZ_INSTALL_DIR "/");
    (drawer.*draw)();
    return canvas.Image();
}

// Base classes are built before members, so the Installation is in place by the time the program
// below starts. Making it a member declared after the program would reverse that.
class EnglishTest : public ::testing::Test, public Installation {
protected:
    QzProgram program{QZ_INSTALL_DIR "/"};
};

}  // namespace

TEST_F(EnglishTest, TitleWindowAndItsSubmenu) {
    TitleWindow& title = program.Title();
    title.show();
    ClickItem(title.lstBox_Menu1, 0);
    ASSERT_TRUE(title.gpbox_Menu2->isVisible());
    QStringList chapters;
    // The chapter names are taken from the list itself and excused, so this test checks the
    // window's own texts. The names have their own test below.
    for (int i = 0; i < title.lstBox_Menu1->count(); ++i) chapters << title.lstBox_Menu1->item(i)->text();
    ExpectEnglish(title, chapters);
    EXPECT_EQ(title.lstBox_Menu2->item(1)->text().toStdString(), "Start Game");
}

// The bundled chapters' names are translated where they show; a player's
// own chapter, which has no translation, keeps its name as written.
TEST(EnglishChapterNamesTest, BundledChaptersShowInEnglishAPlayersOwnAsWritten) {
    const Installation installation;
    // The names are stored in Shift-JIS with CR LF line ends. The index must be written before the
    // program is constructed, because the chapter list is read straight after construction. Two
    // entries share a path, as just their names matter here.
    const std::string index = "[Hen-Data]\r\nIdxCnt=3\r\nCmnDataPath=.\\QZ_DAT\r\n[Name]\r\nHen1=" +
                              platform::ToShiftJis(QStringLiteral("はじまりの道")) +
                              "\r\nHen2=" + platform::ToShiftJis(QStringLiteral("自作の章")) +
                              "\r\nHen3=" + platform::ToShiftJis(QStringLiteral("三色水晶の城")) +
                              "\r\n[Path]\r\nPath1=Ch1\r\nPath2=Ch2\r\nPath3=Ch1\r\n";
    installation.dir.Write("HENIDX.INI", {index.begin(), index.end()});
    QzProgram program{QZ_INSTALL_DIR "/"};
    QStringList listed;
    const QListWidget& list = *program.Title().lstBox_Menu1;
    for (int i = 0; i < list.count(); ++i) listed << list.item(i)->text();
    EXPECT_EQ(listed.join(" | ").toStdString(), "First Road | 自作の章 | Three Crystals");

    GameWindow& game = program.Game();
    game.Prepare();
    const struct {
        const char* stored;
        const char* shown;
    } kPlates[] = {{"試練の小部屋", "Trial Rooms"}, {"三色水晶の城", "Three Crystals"}, {"自作の章", "自作の章"}};
    for (const auto& plate : kPlates) {
        // The name goes in as stored, in Shift-JIS, and is translated for display. The player's
        // own name has no translation and must come through unchanged, not empty.
        game.SetHenName(platform::ToShiftJis(QString::fromUtf8(plate.stored)));
        EXPECT_EQ(game.lbHenName->text().toStdString(), plate.shown);
        EXPECT_TRUE(Fits(*game.lbHenName)) << plate.shown;
        // Fitting its own label isn't enough: the label has to end within the picture of the plate
        // it lies on.
        EXPECT_LE(game.lbHenName->geometry().right(), game.imgTitleName->geometry().right())
            << plate.shown << " runs off the name plate";
    }
}

TEST_F(EnglishTest, GameWindowWithItsMenusStageSelectAndMessage) {
    GameWindow& game = program.Game();
    game.Prepare();
    game.Game().HenInfo = {"Ch1", ".\\QZ_DAT\\Ch1", 1};
    game.show();
    game.FormActivate();
    dialogs::MenuWindow& menu = program.Menu();
    const auto lookThenChoose = [&](int downs) {
        // The returned closure runs after this lambda has ended, so downs is captured by value.
        // The menu is checked first because the space chooses an entry.
        return [&menu, downs] {
            ExpectEnglish(menu);
            for (int i = 0; i < downs; ++i) Press(&menu, Qt::Key_Down);
            Press(&menu, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        };
    };
    dialogs::StageSelectWindow& select = program.StageSelect();
    // The script has to exist before the keys are pressed, since its steps answer the windows
    // those keys open. Escape leads to the menu twice, the second time for the slots, and T to the
    // stage selection.
    ModalScript script({{&menu, lookThenChoose(0)},  // SAVE
                        {&menu, lookThenChoose(3)},  // its slot menu, cancelled
                        {&select, [&select] {
                             ExpectEnglish(select);
                             Press(&select, Qt::Key_Escape);
                         }}});
    Press(&game, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    Press(&game, Qt::Key_T, Qt::NoModifier, QStringLiteral("t"));
    Press(&game, Qt::Key_Right);  // N-00 cleared: a message, then G-01
    // Checks that each scripted window really opened. Otherwise the ExpectEnglish calls inside the
    // steps would be skipped and the test would still pass.
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.MessagesClosed(), 1);
    EXPECT_EQ(game.lbStage->text().toStdString(), "G-01");
    // By now the plate, stage label and message window hold the texts of real play. The chapter's
    // name is excused because it is chapter data.
    ExpectEnglish(game, {game.lbHenName->text()});
    ExpectEnglish(program.Message());
}

TEST_F(EnglishTest, EveryMessageOfTheRulesFitsTheMessageWindow) {
    const struct {
        const char* rules;
        const char* shown;
    } cases[] = {{"STAGE CLEAR", "STAGE CLEAR"}, {"ＧＩＶＥ　ＵＰ", "GIVE UP"}, {"ＧＡＭＥ　ＯＶＥＲ", "GAME OVER"}};
    QLabel& label = *program.Message().lbMes;
    for (const auto& c : cases) {
        // The rules hand over their own texts, partly in full-width letters, and BoardText turns
        // them into what is shown. Full-width letters count as Japanese for HasJapanese, so they
        // have to become plain ones.
        label.setText(dialogs::BoardText(c.rules));
        EXPECT_EQ(label.text().toStdString(), c.shown);
        EXPECT_TRUE(Fits(label)) << c.shown;
    }
    EXPECT_EQ(dialogs::ShownStageLabel("Ｂ－05").toStdString(), "B-05");
}

TEST(EnglishStoryTest, EveryLineIsEnglishAndFitsTheMessageBox) {
    story::StoryWindow window({QStringLiteral("/e")}, "");
    ExpectEnglish(window);
    const QFontMetrics metrics(window.lbMes1->font());
    // The room runs from the left edge of the text to the inner right edge of the box.
    // QRect::right() is the last pixel inside, hence the + 1: with right() at 499 and x at 20
    // there are 480 pixels.
    const int room = window.gpbox_Mes->contentsRect().right() + 1 - window.lbMes1->x();
    int lines = 0;
    for (auto step : {story::OpeningStep, story::EndingStep}) {
        // Each script starts with a fresh record, but within a script the record is passed on from
        // step to step. The steps are numbered from 0 until the function returns false.
        story::SceneRecord scene;
        for (int32_t n = 0; step(n, scene); ++n)
            for (const auto& mes : scene.Mes) {
                const QString line = QString::fromStdString(mes.Moji);
                EXPECT_FALSE(HasJapanese(line)) << line.toStdString();
                EXPECT_LE(metrics.horizontalAdvance(line), room) << line.toStdString();
                // Besides fitting in pixels, a line may take at most 65 bytes once converted to
                // Shift-JIS.
                EXPECT_LE(platform::ToShiftJis(line).size(), 65u) << line.toStdString();
                lines += !line.isEmpty();
            }
    }
    // Without this count, scripts that gave no lines would pass each check above. Empty lines are
    // not counted.
    EXPECT_GT(lines, 60) << "the two scripts";
}

TEST(EnglishPicturesTest, CaptionsAndSignsInsidePicturesAreDrawnInEnglish) {
    // A null translator would make both drawings the same, and the comparisons below would then
    // blame the pictures instead of the missing translation.
    ASSERT_NE(qzEnglish, nullptr) << "LANGUAGE=en finds the built-in English";
    ASSERT_NE(storyEnglish, nullptr);
    const auto [panel, panelJa] = EnglishAndJapanese(qzEnglish, [] { return window::StatusPanelPicture(1).toImage(); });
    // Comparing images shows that the text inside them depends on the translator, which reading
    // labels can't show.
    EXPECT_NE(panel, panelJa) << "the status panel's captions";
    const auto [treasury, treasuryJa] =
        EnglishAndJapanese(storyEnglish, [] { return Sign(&story::SceneDrawer::DrawTreasureRoom); });
    EXPECT_NE(treasury, treasuryJa) << "the treasure sign";
}

TEST(LanguageChoiceTest, TheFirstDesktopLanguageWithATranslationUnlessJapaneseComesFirst) {
    const struct {
        QStringList languages;
        const char* installed;  // the translation's language, "" for none
    } cases[] = {
        {{"en"}, "en"}, {{"en-GB"}, "en"}, {{"fr", "en-US"}, "en"}, {{"ja"}, ""}, {{"ja-JP", "en"}, ""}, {{"C"}, ""},
        {{"fr"}, ""},   {{}, ""},
    };
    for (const auto& c : cases) {
        // For "fr, en-US" the first has no translation, so the English one is installed. For
        // "ja-JP, en" Japanese comes first, so nothing is installed although English follows. The
        // unique_ptr deletes the translator after each case, and Qt takes a deleted translator out
        // of the application, so no case affects the next.
        const std::unique_ptr<QTranslator> installed(platform::InstallTranslation(QStringLiteral("qz"), c.languages));
        EXPECT_EQ(installed ? installed->language().toStdString() : std::string(), c.installed)
            << c.languages.join(':').toStdString();
    }
}
