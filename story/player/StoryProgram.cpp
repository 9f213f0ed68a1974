// SPDX-License-Identifier: MIT
// Story's program start: arguments, application title and the window.
#include "story/player/StoryProgram.h"

#include "platform/Path.h"
#include "platform/qt/Translation.h"

namespace story {
namespace {

QStringList ArgumentsAfterTheProgramName(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace

StoryProgram::StoryProgram(int& argc, char** argv)
    : arguments_(ArgumentsAfterTheProgramName(argc, argv)), app_(argc, argv) {
    // The title names the program on the task bar and in its message boxes.
    platform::InstallTranslation(QStringLiteral("story"));
    QApplication::setApplicationName(QCoreApplication::translate("StoryProgram", "QZ  ストーリー（霧原編）"));
    form_ = std::make_unique<StoryWindow>(arguments_, platform::ExeFolder());
}

platform::ProgramUsage StoryProgram::Usage() {
    return {QStringLiteral("story"),
            QCoreApplication::translate("StoryProgram",
                                        "章のストーリーを再生します。引数なしでオープニング、/e でエンディング。\n"
                                        "絵柄 MiniTail.bmp をプログラムと同じフォルダから読みます。"),
            QStringLiteral("[/e]")};
}

int StoryProgram::Run() {
    if (const auto answered =
            platform::AnswerHelpOrVersion(QApplication::arguments(), Usage(), platform::UnknownOptions::Arguments))
        return *answered;
    form_->show();
    QApplication::exec();
    return 0;
}

}  // namespace story
