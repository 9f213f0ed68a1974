// SPDX-License-Identifier: MIT
// The title window: the chapter list, the chapter submenu, the story start and the game start.
#pragma once
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "game/files/ChapterFiles.h"
#include "platform/qt/ChildProcess.h"

class QLabel;
class QPushButton;

namespace platform {
class GroupBox;
class ListBox;
}  // namespace platform

// The title window: the chapters of the installation; for the chosen one its
// story, a game, or back to the list. Closing it ends the program.
class TitleWindow : public QWidget {
    Q_OBJECT

public:
    // The story is started through runner; without one, as a real child process.
    explicit TitleWindow(platform::ProcessRunner* runner = nullptr);
    ~TitleWindow() override;

    // What the title window asks of the game window: take the chapter in use
    // again, and show itself modally for one game, giving its result.
    std::function<void()> GameReadHenInfo;
    std::function<int()> GameShowModal;

    void lstBox_Menu1Click();
    void lstBox_Menu2Click();
    // Starts the story program with the command line and returns when it has
    // ended; the title window is hidden meanwhile.
    void ExecStory(const std::string& commandLine);

    files::ChapterIndex Chapters;

    QLabel* lbTitle;
    platform::GroupBox* gpbox_Menu1;
    platform::ListBox* lstBox_Menu1;
    QWidget* exitPanel;  // the bar under the chapter list that holds bbtn_Exit
    QPushButton* bbtn_Exit;
    platform::GroupBox* gpbox_Menu2;
    platform::ListBox* lstBox_Menu2;

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();

    std::unique_ptr<platform::ProcessRunner> ownRunner_;
    platform::ProcessRunner* runner_;
};

// The command line of a chapter's story program.
std::string StoryCommand(const files::ChapterIndex& chapters, int chapter);
