// SPDX-License-Identifier: MIT
// The tape files of a chapter folder: where each lies, keeping them whole, reading them back.
#include "game/files/TapeShelf.h"

#include <filesystem>
#include <vector>

#include "game/board/Routes.h"
#include "platform/FileError.h"
#include "platform/FileStream.h"
#include "platform/Path.h"

namespace files {

namespace {

void WriteText(const std::string& path, const std::string& text) {
    platform::FileStream out(path, platform::FileStream::Mode::Replace);
    out.Write(text.data(), text.size());
    out.Commit();
}

bool BetterThanKept(const Tape& tape, const std::string& path) {
    const TapeLoad kept = LoadTape(path);
    return !kept.tape || tape.inputs.size() < kept.tape->inputs.size();
}

}  // namespace

std::string TapeFolder(const std::string& chapterPath) { return chapterPath + "\\TAPES"; }

std::string LastTapePath(const std::string& chapterPath) { return TapeFolder(chapterPath) + "\\LAST.TAP"; }

std::string BestTapePath(const std::string& chapterPath, int32_t route, int32_t number) {
    return BestTapePath(chapterPath, board::StageName(route, number));
}

std::string BestTapePath(const std::string& chapterPath, const std::string& stageName) {
    return TapeFolder(chapterPath) + "\\" + stageName + ".TAP";
}

// Only the names the shelf writes count: anything else in the folder is no
// stage's best.
std::vector<std::string> BestTapeStages(const std::string& chapterPath) {
    std::vector<std::string> names;
    for (int32_t route = board::rtB; route <= board::rtM; ++route)
        for (int32_t number = 1; number <= board::kMaxStage; ++number)
            if (platform::FileExists(BestTapePath(chapterPath, route, number)))
                names.push_back(board::StageName(route, number));
    if (platform::FileExists(BestTapePath(chapterPath, board::rtN, 0)))
        names.push_back(board::StageName(board::rtN, 0));
    return names;
}

std::string SolutionFolder(const std::string& chapterPath) { return chapterPath + "\\SOLUTION"; }

std::string SolutionTapeName(int32_t route, int32_t number, int32_t toRoute) {
    return board::StageName(route, number) + "-" + board::RouteLetter(toRoute) + ".tap";
}

std::string SolutionTapePath(const std::string& chapterPath, int32_t route, int32_t number, int32_t toRoute) {
    return SolutionFolder(chapterPath) + "\\" + SolutionTapeName(route, number, toRoute);
}

void KeepTape(const Tape& tape) {
    // An attempt outside any chapter (no chapter in use) has no folder to go to.
    if (tape.chapter.empty()) return;
    const std::string folder = TapeFolder(tape.chapter);
    std::error_code error;
    std::filesystem::create_directories(platform::NativePath(folder), error);
    if (error) throw platform::FileError(folder, "Cannot create folder \"" + folder + "\". " + error.message());
    const std::string text = WriteTape(tape);
    // A tape the reader would refuse (too long, or beyond a day) is not kept.
    if (!ReadTape(text, {}).tape) return;
    WriteText(LastTapePath(tape.chapter), text);
    const std::string best = BestTapePath(tape.chapter, tape.route, tape.stage);
    if (tape.Clears() && BetterThanKept(tape, best)) WriteText(best, text);
}

TapeLoad LoadTape(const std::string& path) {
    if (!platform::AnythingAt(path)) return {};
    try {
        const std::string text =
            platform::FileStream(path, platform::FileStream::Mode::OpenRead).ReadAll(kMaxTapeBytes);
        TapeParse parsed = ReadTape(text, platform::NativePath(path));
        return {std::move(parsed.tape), std::move(parsed.error)};
    } catch (const platform::FileError& e) {
        return {std::nullopt, e.what()};
    }
}

}  // namespace files
