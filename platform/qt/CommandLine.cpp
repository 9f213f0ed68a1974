// SPDX-License-Identifier: MIT
// The --help and --version every program answers, with Qt's command-line parser.
#include "platform/qt/CommandLine.h"

#include <QCommandLineParser>
#include <cstdio>

namespace platform {
namespace {

void Print(FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// Qt's usage line names the program as it was started ("./Qz") and each
// positional argument by its name; ours names the command as typed, with
// the arguments it takes.
QString HelpText(const QCommandLineParser& parser, const ProgramUsage& usage) {
    const QString text = parser.helpText();
    QString line = QStringLiteral("Usage: ") + usage.program + QStringLiteral(" [options]");
    if (!usage.arguments.isEmpty()) line += QLatin1Char(' ') + usage.arguments;
    return line + text.mid(text.indexOf(QLatin1Char('\n')));
}

}  // namespace

std::optional<int> AnswerHelpOrVersion(const QStringList& arguments, const ProgramUsage& usage, UnknownOptions unknown,
                                       const QList<QCommandLineOption>& options) {
    QCommandLineParser parser;
    parser.setApplicationDescription(usage.description);
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOptions(options);
    QStringList line = arguments;
    if (line.isEmpty()) line << usage.program;
    const bool accepted = parser.parse(line) || unknown == UnknownOptions::Arguments;
    if (accepted && parser.isSet(help)) {
        Print(stdout, HelpText(parser, usage));
        return 0;
    }
    if (accepted && parser.isSet(version)) {
        Print(stdout, usage.program + QLatin1Char(' ') + QStringLiteral(QZ_VERSION) + QLatin1Char('\n'));
        return 0;
    }
    if (!accepted) {
        Print(stderr,
              usage.program + QStringLiteral(": ") + parser.errorText() + QLatin1Char('\n') + HelpText(parser, usage));
        return 2;
    }
    return std::nullopt;
}

bool AsksForHelpOrVersion(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--help" || arg == "-h" || arg == "--version" || arg == "-v") return true;
    }
    return false;
}

}  // namespace platform
