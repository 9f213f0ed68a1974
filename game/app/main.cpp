// Qz: the title window lists the chapters; a chapter's story or a game.
#include <QApplication>

#include "game/app/QzProgram.h"
#include "platform/qt/Translation.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The name on the task bar and the caption of error reports.
    QApplication::setApplicationName("Qz");
    // Its environment passes the language on to story.
    platform::InstallTranslation(QStringLiteral("qz"));
    QzProgram program;
    return program.Run();
}
