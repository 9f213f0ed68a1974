// qzstage: compile, decompile, check and solve stages; build the chapters of
// an installation.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "Chapter.h"
#include "StageData.h"
#include "StageText.h"
#include "platform/FileError.h"

using namespace qzstage;

namespace {

const char kUsage[] =
    "usage:\n"
    "  qzstage compile STAGE.txt STAGEFILE      text to a 224-byte stage file\n"
    "  qzstage decompile STAGEFILE [STAGE.txt]  stage file to text (standard output without STAGE.txt)\n"
    "  qzstage build INSTALLDIR CHAPTERDIR...   chapter sources to HENIDX.INI and QZ_DAT/<folder>/\n";

int Fail(const Diagnostics& errors) {
    for (const Diagnostic& d : errors) std::cerr << d.ToString() << "\n";
    return 1;
}

std::string ReadText(const std::string& path) {
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

int Compile(const std::string& source, const std::string& target) {
    StageParse parsed = ParseStageText(ReadText(source), source);
    if (!parsed.stage) return Fail(parsed.errors);
    WriteFileBytes(target, EncodeStage(*parsed.stage));
    return 0;
}

int Decompile(const std::string& file, const std::string& target) {
    const std::vector<uint8_t> bytes = ReadFileBytes(file);
    const auto stage = DecodeStage(bytes);
    if (!stage)
        return Fail({{file, 0, "a stage file has 224 bytes, this one " + std::to_string(bytes.size())}});
    const std::string text = StageToText(*stage);
    if (target.empty())
        std::cout << text;
    else
        WriteFileBytes(target, {text.begin(), text.end()});
    return 0;
}

int Build(const std::string& installDir, const std::vector<std::string>& chapters) {
    Diagnostics errors;
    return BuildInstallation(installDir, chapters, errors) ? 0 : Fail(errors);
}

int Run(const std::vector<std::string>& args) {
    const std::string command = args.empty() ? "" : args[0];
    if (command == "compile" && args.size() == 3) return Compile(args[1], args[2]);
    if (command == "decompile" && (args.size() == 2 || args.size() == 3))
        return Decompile(args[1], args.size() == 3 ? args[2] : "");
    if (command == "build" && args.size() >= 3)
        return Build(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    std::cerr << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const platform::FileError& e) {
        std::cerr << "qzstage: " << e.what() << "\n";
        return 1;
    }
}
