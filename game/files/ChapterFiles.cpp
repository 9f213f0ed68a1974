#include "game/files/ChapterFiles.h"

#include "platform/FileStream.h"
#include "platform/IniFile.h"
#include "platform/Path.h"

namespace files {

int ChapterIndex::ReadHenIdx(std::vector<std::string>& names) {
    for (ChapterIndexEntry& e : HenIdx) e = {};
    CmnDataPath = ".\\QZ_DAT";
    names.clear();
    if (!platform::FileExists(kHenIdxFile)) return 0;

    const platform::IniFile ini(kHenIdxFile);
    int n = ini.ReadInteger("Hen-Data", "IdxCnt", 0);
    if (n > kMaxChapters) n = kMaxChapters;
    // The key's value replaces the default folder even when the key is missing.
    CmnDataPath = ini.ReadString("Hen-Data", "CmnDataPath", "");
    for (int i = 1; i <= n; ++i) {
        const std::string num = std::to_string(i);
        HenIdx[i].Name = ini.ReadString("Name", "Hen" + num, "");
        HenIdx[i].Path = ini.ReadString("Path", "Path" + num, "");
        names.push_back(HenIdx[i].Name);
    }
    return n < 0 ? 0 : n;
}

bool ChapterIndex::ReadHenData(int c) {
    // A short descriptor fills only its first bytes; the rest stays as cleared here.
    HenData.Text8a[0] = 0;
    HenData.Text8b[0] = 0;
    HenData.Text16[0] = 0;
    HenData.Text40[0] = 0;
    HenData.Text255[0] = 0;
    HenData.MaxStage = 0;
    if (!Valid(c)) return false;

    const std::string path = ChapterFolder(c) + "\\HENDATA.QZ";
    if (platform::FileExists(path)) {
        platform::FileStream in(path, platform::FileStream::Mode::OpenRead);
        in.Read(&HenData, sizeof HenData);
    }
    return HenData.MaxStage > 0;
}

bool ChapterIndex::WriteHenInfo(int c) const {
    if (!Valid(c)) return false;
    const platform::IniFile ini(kUseHenFile);
    ini.WriteString("Use-Hen", "Name", HenIdx[c].Name);
    ini.WriteString("Use-Hen", "Path", ChapterFolder(c));
    ini.WriteInteger("Use-Hen", "MaxStage", HenData.MaxStage);
    return true;
}

std::string ChapterIndex::ChapterFolder(int c) const {
    return CmnDataPath + "\\" + (Valid(c) ? HenIdx[c].Path : std::string());
}

bool ReadHenInfo(board::ChapterInUse& info) {
    const platform::IniFile ini(kUseHenFile);
    info.Name = ini.ReadString("Use-Hen", "Name", "");
    info.Path = ini.ReadString("Use-Hen", "Path", "");
    info.MaxStage = ini.ReadInteger("Use-Hen", "MaxStage", 0);
    if (info.MaxStage > kMaxStageLimit) info.MaxStage = kMaxStageLimit;
    return info.MaxStage > 0;
}

}  // namespace files
