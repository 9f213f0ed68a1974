#include <QApplication>

#include "platform/Path.h"
#include "story/player/StoryWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The title names the program on the task bar and in its message boxes.
    QApplication::setApplicationName(QStringLiteral("QZ  ストーリー（霧原編）"));
    story::StoryWindow form(QApplication::arguments().mid(1), platform::ExeFolder());
    form.show();
    app.exec();
    return 0;
}
