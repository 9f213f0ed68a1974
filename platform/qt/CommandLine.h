// SPDX-License-Identifier: MIT
// The --help and --version every program answers, with Qt's command-line parser.
#pragma once
#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// What a program says of itself in its --help.
struct ProgramUsage {
    QString program;      // the command's name, as typed
    QString description;  // a paragraph or more, printed before the options
    QString arguments;    // the arguments after the options, as in "[/e]"
};

// What an option the program does not know is.
enum class UnknownOptions {
    Refused,    // an error, with the usage
    Arguments,  // the program's own argument, like any other
};

// Answers "--help" (or "-h") and "--version" (or "-v") on standard output
// with the exit status 0; an unknown option, when refused, gets its error and
// the usage on standard error, with 2. Anything else is the program's own:
// nullopt, and the arguments from the first one that is not an option are not
// looked at. arguments start with the program, as QCoreApplication::arguments()
// does; options are the program's own, listed in the usage and let through.
std::optional<int> AnswerHelpOrVersion(const QStringList& arguments, const ProgramUsage& usage,
                                       UnknownOptions unknown = UnknownOptions::Refused,
                                       const QList<QCommandLineOption>& options = {});

// Whether the command line asks for --help or --version: a window program
// then answers with a core application, without needing a display.
bool AsksForHelpOrVersion(int argc, char** argv);

}  // namespace platform
