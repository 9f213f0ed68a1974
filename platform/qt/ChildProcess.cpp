// SPDX-License-Identifier: MIT
// Splitting a command line without a shell and running the child while events go on.
#include "platform/qt/ChildProcess.h"

#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QStringList>

#include "platform/Path.h"

namespace platform {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string> SplitAtBlanks(const std::string& text) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i])) ++i;
        const size_t start = i;
        while (i < text.size() && !IsBlank(text[i])) ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

}  // namespace

CommandLine SplitCommandLine(const std::string& commandLine) {
    for (size_t end = 0; end <= commandLine.size(); ++end) {
        if (end < commandLine.size() && !IsBlank(commandLine[end])) continue;
        const std::string candidate = commandLine.substr(0, end);
        if (!candidate.empty() && FileExists(candidate))
            return {NativePath(candidate), SplitAtBlanks(commandLine.substr(end))};
    }
    return {};
}

bool QtProcessRunner::Run(const std::string& commandLine) {
    const CommandLine line = SplitCommandLine(commandLine);
    if (line.program.empty()) return false;

    QStringList arguments;
    for (const std::string& a : line.arguments) arguments << QString::fromLocal8Bit(a);

    QProcess process;
    process.setProgram(QString::fromLocal8Bit(line.program));
    process.setArguments(arguments);
    process.setWorkingDirectory(QDir::currentPath());
    // The child writes where this program writes; nothing is captured.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);

    QEventLoop loop;
    bool ended = false;
    QObject::connect(&process, &QProcess::finished, &loop, [&] {
        ended = true;
        loop.quit();
    });
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError) {
        ended = true;
        loop.quit();
    });
    process.start();
    if (!process.waitForStarted(-1)) return false;
    if (!ended) loop.exec();
    return true;
}

}  // namespace platform
