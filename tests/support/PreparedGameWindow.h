// SPDX-License-Identifier: MIT
// The game window as a test uses it: made as the program makes it, prepared as its first showing prepares it.
#pragma once
#include <string>

#include "game/dialogs/MenuWindow.h"
#include "game/dialogs/MessageWindow.h"
#include "game/dialogs/StageSelectWindow.h"
#include "game/window/GameWindow.h"

// The three dialogs a test holds, handed to a game window.
inline GameDialogs DialogsOf(dialogs::MenuWindow& menu, dialogs::MessageWindow& message,
                             dialogs::StageSelectWindow& stageSelect) {
    return {[&menu]() -> dialogs::MenuWindow& { return menu; },
            [&message]() -> dialogs::MessageWindow& { return message; },
            [&stageSelect]() -> dialogs::StageSelectWindow& { return stageSelect; }};
}

// A game window on the sheets of sheetFolder (by default the installation's),
// with its controls made and its sheets decoded, as at its first showing.
class PreparedGameWindow : public GameWindow {
public:
    PreparedGameWindow(dialogs::MenuWindow& menu, dialogs::MessageWindow& message,
                       dialogs::StageSelectWindow& stageSelect, const std::string& sheetFolder = QZ_INSTALL_DIR "/")
        : GameWindow(DialogsOf(menu, message, stageSelect), sheetFolder) {
        Prepare();
    }
};
