// SPDX-License-Identifier: MIT
#include "game/window/ViewScale.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <filesystem>

#include "tests/support/TempDir.h"

namespace window {
namespace {

// QT_SCALE_FACTOR as the test found it, put back at its end.
class ScaleVariable {
public:
    // Both facts are needed: qgetenv gives an empty array for an unset variable as well as for an
    // empty one, and the destructor has to tell them apart.
    ScaleVariable() : set_(qEnvironmentVariableIsSet(kName)), value_(qgetenv(kName)) {}
    // As a destructor this also runs when an ASSERT leaves the test early, so a changed factor
    // does not leak into later tests.
    ~ScaleVariable() { set_ ? qputenv(kName, value_) : qunsetenv(kName); }
    static constexpr const char* kName = "QT_SCALE_FACTOR";

private:
    bool set_;
    QByteArray value_;
};

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

QString InFolder(const TempDir& dir, const char* name) { return QString::fromStdString(dir / name); }

TEST(ViewScaleTest, TheLargestScaleWhoseGameWindowFitsInHalfTheScreen) {
    // The steps lie 940 pixels of screen height apart: 2 x 940 = 1880 and 3 x 940 = 2820, while
    // 1879 still gives 1. The result stays within 1 to 3: a height of 4320 would have room for 4
    // but gives 3, and 600 or even 0 gives 1.
    const struct {
        int screenHeight, scale;
    } kScreens[] = {{600, 1}, {1080, 1}, {1440, 1}, {1879, 1}, {1880, 2}, {2160, 2}, {2820, 3}, {4320, 3}, {0, 1}};
    for (const auto& screen : kScreens)
        EXPECT_EQ(FittingScale(screen.screenHeight), screen.scale) << screen.screenHeight;
}

TEST(ViewScaleTest, TheCommandLineAsksForOneTwoOrThree) {
    // Three kinds of answer: nullopt when no scale is asked for, 0 when one is asked for but is
    // missing or not 1 to 3, otherwise the scale. Options that are not its own, such as -platform
    // with its value, are passed over.
    const struct {
        std::vector<const char*> arguments;
        std::optional<int> scale;
    } kLines[] = {
        {{"Qz"}, std::nullopt},      {{"Qz", "--scale", "2"}, 2},
        {{"Qz", "--scale=3"}, 3},    {{"Qz", "-platform", "offscreen", "--scale", "1"}, 1},
        {{"Qz", "--scale", "4"}, 0}, {{"Qz", "--scale", "two"}, 0},
        {{"Qz", "--scale"}, 0},      {{"Qz", "--scale=0"}, 0},
    };
    // The vectors have no closing null pointer, so the count alone marks the end. The row ending
    // in "--scale" checks that no value is looked for past it.
    for (const auto& line : kLines)
        EXPECT_EQ(ScaleAsked(int(line.arguments.size()), line.arguments.data()), line.scale) << line.arguments.back();
}

// Each start, as Qz's own sets it before its application: what the command
// line asks, the environment's factor, the player's choice or the first
// start's fit, and what the player's folder keeps of it for the next start.
TEST(ViewScaleTest, EachStartTakesTheAskedTheEnvironmentsTheChosenOrTheFittingScale) {
    const struct {
        const char* what;
        std::optional<int> asked;
        const char* environment;  // nullptr: not set
        std::optional<int> saved;
        // Text rather than a number, because a factor from the environment may be a fraction and
        // must come through unchanged.
        const char* started;
        std::optional<int> savedAfter;
        bool screenAsked;
    } kStarts[] = {
        {"the first start on a 4K screen", {}, nullptr, {}, "2", 2, true},
        {"the first start on a small screen", {}, nullptr, {}, "1", 1, true},
        {"the choice of an earlier run", {}, nullptr, 3, "3", 3, false},
        {"--scale over the choice, which stays", 1, nullptr, 3, "1", 3, false},
        {"--scale over the environment", 2, "3", {}, "2", {}, false},
        {"the environment's factor left alone", {}, "1.5", 2, "1.5", 2, false},
    };
    // The height the callback reports: 2160 for the first row, then 1080 from the end of the first
    // pass on. That is why the two first starts, otherwise alike, expect 2 and 1.
    int screen = 2160;
    for (const auto& start : kStarts) {
        const ScaleVariable restored;
        // A new folder for each row, so that a scale saved by one start is not found by the next.
        const TempDir player;
        const QString settings = InFolder(player, kSettingsFile);
        if (start.saved) ASSERT_TRUE(SaveScale(settings, *start.saved));
        // Rows without a factor unset the variable, since one inherited from the shell would take
        // precedence over the saved and the fitting scale.
        start.environment ? qputenv(ScaleVariable::kName, start.environment) : qunsetenv(ScaleVariable::kName);
        bool screenAsked = false;
        // The height is passed as a function so that it is asked for only when the command line,
        // the environment and the saved choice all leave the scale open. The flag records whether
        // that happened.
        SetStartScale(start.asked, settings, [&] {
            screenAsked = true;
            return screen;
        });
        EXPECT_EQ(qgetenv(ScaleVariable::kName), QByteArray(start.started)) << start.what;
        EXPECT_EQ(SavedScale(settings), start.savedAfter) << start.what;
        EXPECT_EQ(screenAsked, start.screenAsked) << start.what;
        screen = 1080;
    }
}

TEST(ViewScaleTest, TheChoiceSurvivesARestartAndKeepsTheOtherSettings) {
    const TempDir player;
    const QString settings = InFolder(player, kSettingsFile);
    EXPECT_EQ(SavedScale(settings), std::nullopt) << "nothing chosen yet";
    {
        // QSettings writes pending changes when it is destroyed, so the block puts the foreign key
        // on disk before SaveScale touches the file.
        QSettings other(settings, QSettings::IniFormat);
        other.setValue("other/key", "kept");
    }
    ASSERT_TRUE(SaveScale(settings, 3));
    EXPECT_EQ(SavedScale(settings), 3);
    ASSERT_TRUE(SaveScale(settings, 2));
    EXPECT_EQ(SavedScale(settings), 2);
    // Read through a new QSettings after two saves: a SaveScale that wrote the file anew with only
    // its own key would lose this one.
    EXPECT_EQ(QSettings(settings, QSettings::IniFormat).value("other/key").toString(), "kept");
}

// What stands in the settings file's place is never the game's to read or to
// replace: a folder, a pipe, a huge file; a wrong value counts as no choice.
TEST(ViewScaleTest, ASettingsFileTheGameCannotUseIsLeftAsItIs) {
    const TempDir player;
    const QString settings = InFolder(player, kSettingsFile);
    const struct {
        const char* what;
        std::function<void()> make;
        bool saves;
    } kFiles[] = {
        {"a value out of range", [&] { player.Write(kSettingsFile, Bytes("[view]\nscale=9\n")); }, true},
        {"no number", [&] { player.Write(kSettingsFile, Bytes("[view]\nscale=x\n")); }, true},
        {"a folder", [&] { std::filesystem::create_directory(player / kSettingsFile); }, false},
        {"a pipe", [&] { ::mkfifo((player / kSettingsFile).c_str(), 0600); }, false},
        {"a huge file", [&] { player.Write(kSettingsFile, std::vector<uint8_t>(1 << 20, '#')); }, false},
    };
    for (const auto& file : kFiles) {
        // remove_all clears a folder as well as a file or pipe. Without it mkfifo would fail on
        // the folder left by the row before.
        std::filesystem::remove_all(player / kSettingsFile);
        file.make();
        // Asking for the type does not open the file, so it cannot block on the pipe. Compared
        // again after the save, it shows whether a folder or pipe was replaced by a plain file.
        const auto before = std::filesystem::status(player / kSettingsFile).type();
        // Opening a pipe for reading normally waits for a writer, and none comes here, so
        // SavedScale has to give its answer without such a wait.
        EXPECT_EQ(SavedScale(settings), std::nullopt) << file.what;
        EXPECT_EQ(SaveScale(settings, 2), file.saves) << file.what;
        EXPECT_EQ(std::filesystem::status(player / kSettingsFile).type(), before) << file.what;
        if (file.saves) EXPECT_EQ(SavedScale(settings), 2) << file.what;
    }
}

TEST(ViewScaleTest, TheViewMenuKeepsTheChoiceAndSaysItTakesEffectAtTheNextStart) {
    const ScaleVariable restored;
    // Without a factor this run counts as scale 1, which the checks on the first entry and on the
    // note rely on.
    qunsetenv(ScaleVariable::kName);
    const TempDir player;
    const QString settings = InFolder(player, kSettingsFile);
    QMainWindow window;
    QMenu* view = AddViewMenu(window, settings);
    ASSERT_EQ(view->title(), QStringLiteral("表示"));
    QList<QAction*> sizes;
    QAction* note = nullptr;
    // The entries are told apart by kind, not by text: checkable ones are the sizes in menu order,
    // and what is neither checkable nor a separator is the note.
    for (QAction* action : view->actions()) {
        if (action->isCheckable())
            sizes << action;
        else if (!action->isSeparator())
            note = action;
    }
    // An ASSERT, since the list is indexed below.
    ASSERT_EQ(sizes.size(), 3);
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(sizes[0]->isChecked()) << "this run's scale, nothing chosen";
    EXPECT_FALSE(note->isVisible());
    // Triggering acts as a click would. The choice 2 differs from the running scale 1, so the note
    // appears and names the 2; choosing 1 again hides it. An action's visibility is its own
    // property, so the window need not be shown.
    sizes[1]->trigger();
    EXPECT_EQ(SavedScale(settings), 2);
    EXPECT_TRUE(sizes[1]->isChecked());
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().contains('2')) << note->text().toStdString();
    sizes[0]->trigger();
    EXPECT_EQ(SavedScale(settings), 1);
    EXPECT_FALSE(note->isVisible()) << "back to this run's scale";
}

}  // namespace
}  // namespace window
