// SPDX-License-Identifier: MIT
// The size the windows are shown at: 1, 2 or 3 times the size they are laid
// out in, every picture pixel a square of screen pixels. One mechanism serves
// every window of Qz and the story: Qt's scale factor, QT_SCALE_FACTOR, set
// before the application starts and handed on to story with the environment.
// Sizes and places stay in laid-out pixels, so at 1 nothing changes. The
// player's choice is kept in the player's folder.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QMainWindow;
class QMenu;

namespace window {

inline constexpr int kMinScale = 1;
inline constexpr int kMaxScale = 3;
// The player's settings, in the folder Qz runs in: the player's own.
inline constexpr const char* kSettingsFile = "qz.conf";

// The scale "--scale N" or "--scale=N" asks for on a command line: nullopt
// without one, 0 for anything but 1, 2 or 3.
std::optional<int> ScaleAsked(int argc, const char* const* argv);

// The scale the player chose, when the settings file holds one; a file that
// is no regular file, or too large for settings, is not read.
std::optional<int> SavedScale(const QString& settingsFile);
// Keeps the choice and every other setting; false when the file could not
// take it (it is then left as it was).
bool SaveScale(const QString& settingsFile, int scale);

// The largest scale whose game window, with its menu bar and caption, fits in
// half of a screen that many pixels high; 1 when none does.
int FittingScale(int screenHeight);

// The scale of this start, set as QT_SCALE_FACTOR before the application is
// made: the one asked for on the command line; else the factor the
// environment already sets, left alone; else the player's choice; else, on
// the first start, the fitting one for the screen (asked of screenHeight),
// which then counts as chosen.
void SetStartScale(std::optional<int> asked, const QString& settingsFile, const std::function<int()>& screenHeight);

// The scale this run shows its windows at (QT_SCALE_FACTOR, rounded).
int RunningScale();

// Adds the menu "表示" to window's menu bar: 1, 2 and 3 times, the player's
// choice checked and kept in settingsFile; the windows take a new size at the
// next start, which a line of the menu says.
QMenu* AddViewMenu(QMainWindow& window, const QString& settingsFile);

}  // namespace window
