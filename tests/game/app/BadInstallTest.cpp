// SPDX-License-Identifier: MIT
// Installations broken in the ways a user's copy breaks: the whole program
// (title and game windows, offscreen) is started on each and a game start is
// tried. Each ends in the behaviour the game gives such a case, or in an
// error report naming the file, and never in a crash.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/app/QzProgram.h"
#include "platform/FileStream.h"
#include "platform/IniFile.h"
#include "platform/qt/ListBox.h"
#include "tests/support/ModalAnswers.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Closes the game window once it is shown with nothing in front of it, as a
// player quitting at once would.
class QuitTheGame {
public:
    explicit QuitTheGame(std::function<QWidget*()> game)
        : game_(std::move(game)), watch_([this](QWidget* modal) {
              QWidget* game = game_();
              if (!game || modal != game || !game->isVisible()) return;
              shown_ = true;
              game->close();
          }) {}
    bool Shown() const { return shown_; }

private:
    std::function<QWidget*()> game_;
    bool shown_ = false;
    ModalWatch watch_;
};

// The installation the build lays out, copied into a fresh folder without
// its story programs: the title window's story start then fails as it does
// for a chapter whose STORY.EXE is missing.
class BadInstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = fs::current_path();
        Install();
    }
    void TearDown() override { fs::current_path(old_); }

    // A fresh copy, made the current folder as the program expects.
    void Install() {
        fs::current_path(old_);
        dir_ = std::make_unique<TempDir>();
        const fs::path from(QZ_INSTALL_DIR), to(dir_->Path());
        for (const char* sheet : {"MAPCHR01.BMP", "MYCHR01.BMP"}) fs::copy(from / sheet, to / sheet);
        fs::copy(from / "HENIDX.INI", to / "HENIDX.INI");
        fs::copy(from / "QZ_DAT", to / "QZ_DAT", fs::copy_options::recursive);
        for (const auto& f : fs::recursive_directory_iterator(to / "QZ_DAT"))
            if (f.path().filename() == "STORY.EXE") fs::remove(f.path());
        // The first chapter of the list is the one the runs below choose.
        chapter_ = to / "QZ_DAT" / platform::IniFile((to / "HENIDX.INI").string()).ReadString("Path", "Path1", "");
        fs::current_path(to);
    }
    fs::path Dir() const { return dir_->Path(); }

    struct Outcome {
        int chapters = 0;
        bool gameShown = false;
        std::vector<std::string> messages;
    };

    // Starts the program, then picks the first chapter's story and its game;
    // gameStart, when given, makes that pick instead.
    Outcome Run(const std::function<void(TitleWindow&)>& gameStart = {}) {
        Outcome out;
        std::unique_ptr<QzProgram> program;
        MessageBoxes boxes;
        QuitTheGame quit([&program]() -> QWidget* { return program ? &program->Game() : nullptr; });
        program = std::make_unique<QzProgram>(Dir().string() + "/");
        TitleWindow& title = program->Title();
        title.show();
        out.chapters = title.lstBox_Menu1->count();
        if (out.chapters > 0) {
            title.lstBox_Menu1->setCurrentRow(0);
            emit title.lstBox_Menu1->Click();
            for (int item : {0, 1}) {
                title.lstBox_Menu2->setCurrentRow(item);
                if (item == 1 && gameStart) {
                    gameStart(title);
                } else {
                    emit title.lstBox_Menu2->Click();
                }
            }
            EXPECT_TRUE(title.isVisible()) << "the title window comes back";
        }
        out.gameShown = quit.Shown();
        out.messages = boxes.Texts();
        return out;
    }

    std::unique_ptr<TempDir> dir_;
    fs::path old_;
    fs::path chapter_;
};

bool Mentions(const std::vector<std::string>& messages, const std::string& part) {
    for (const std::string& m : messages)
        if (m.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST_F(BadInstallTest, ACompleteInstallationStartsItsGame) {
    const Outcome out = Run();
    EXPECT_GE(out.chapters, 1);
    EXPECT_TRUE(out.gameShown);
    EXPECT_TRUE(out.messages.empty()) << out.messages.front();
}

TEST_F(BadInstallTest, MissingIndexListsNoChapter) {
    fs::remove(Dir() / "HENIDX.INI");
    const Outcome out = Run();
    EXPECT_EQ(out.chapters, 0);
    EXPECT_FALSE(out.gameShown);
    EXPECT_TRUE(out.messages.empty());
}

TEST_F(BadInstallTest, ChaptersWithoutAUsableDescriptorStartNothingAndSayNothing) {
    const struct {
        const char* what;
        std::function<void(const fs::path&)> breakIt;
    } kCases[] = {
        {"empty chapter folder",
         [](const fs::path& ch) {
             fs::remove_all(ch);
             fs::create_directory(ch);
         }},
        {"chapter folder missing", [](const fs::path& ch) { fs::remove_all(ch); }},
        {"descriptor is a folder",
         [](const fs::path& ch) {
             fs::remove(ch / "HENDATA.QZ");
             fs::create_directory(ch / "HENDATA.QZ");
         }},
        {"descriptor of no bytes", [](const fs::path& ch) { fs::resize_file(ch / "HENDATA.QZ", 0); }},
    };
    for (const auto& c : kCases) {
        Install();
        c.breakIt(chapter_);
        const Outcome out = Run();
        EXPECT_GE(out.chapters, 1) << c.what;
        EXPECT_FALSE(out.gameShown) << c.what;
        EXPECT_TRUE(out.messages.empty()) << c.what;
    }
}

TEST_F(BadInstallTest, SheetsThatCannotBeReadAreReportedAndNoGameStarts) {
    const struct {
        const char* what;
        const char* sheet;
        bool garbage;
        const char* reported;
    } kCases[] = {
        {"map chip sheet missing", "MAPCHR01.BMP", false, "MAPCHR01.BMP\". No such file or directory"},
        {"character sheet missing", "MYCHR01.BMP", false, "MYCHR01.BMP\". No such file or directory"},
        {"character sheet no bitmap", "MYCHR01.BMP", true, "MYCHR01.BMP"},
    };
    for (const auto& c : kCases) {
        Install();
        fs::remove(Dir() / c.sheet);
        if (c.garbage) dir_->Write(c.sheet, {'B', 'M', 0, 1, 2, 3});
        const Outcome out = Run();
        EXPECT_FALSE(out.gameShown) << c.what;
        ASSERT_EQ(out.messages.size(), 2u) << c.what << ": one report at creation, one at the game start";
        EXPECT_NE(out.messages[0].find(c.reported), std::string::npos) << c.what << ": " << out.messages[0];
    }
}

TEST_F(BadInstallTest, AMissingFirstStageIsReportedAndTheGameWindowGoesOn) {
    fs::remove(chapter_ / "MAP_DATA.N00");
    const Outcome out = Run();
    EXPECT_TRUE(out.gameShown);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_TRUE(Mentions(out.messages, "MAP_DATA.N00\". No such file or directory")) << out.messages[0];
}

// The chapter-in-use file lies in the working folder; one that takes no new
// file ends the game start with the report.
TEST_F(BadInstallTest, AnUnwritableWorkingFolderEndsTheGameStartWithAReport) {
    const Outcome out = Run([](TitleWindow& title) {
        platform::FileFault fault(platform::FileFault::Where::Create, EACCES);
        emit title.lstBox_Menu2->Click();
    });
    EXPECT_FALSE(out.gameShown);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0], "Cannot create file \".\\USEHEN.INI\". Permission denied");
    EXPECT_FALSE(fs::exists(Dir() / "USEHEN.INI"));
}
