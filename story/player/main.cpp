// SPDX-License-Identifier: MIT
// story: plays the opening, or with "/e" the ending, of a chapter.
#include <QCoreApplication>

#include "platform/qt/CommandLine.h"
#include "platform/qt/Translation.h"
#include "story/player/StoryProgram.h"

int main(int argc, char** argv) {
    // Answered without a display.
    if (platform::AsksForHelpOrVersion(argc, argv)) {
        const QCoreApplication core(argc, argv);
        platform::InstallTranslation(QStringLiteral("story"));
        if (const auto answered = platform::AnswerHelpOrVersion(
                QCoreApplication::arguments(), story::StoryProgram::Usage(), platform::UnknownOptions::Arguments))
            return *answered;
    }
    story::StoryProgram program(argc, argv);
    return program.Run();
}
