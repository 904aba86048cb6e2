// The user's list of fans: a JSON file "fans.fsfan" in the per-user data folder, beside
// the catalogues, with its format name and version at the top.
#pragma once

#include "NetworkFan.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flowsizer {

inline constexpr const char* kFanListFormat = "flowsizer-fans";
inline constexpr int kFanListVersion = 1;
inline constexpr const char* kFanListFileName = "fans.fsfan";

struct FanList {
    std::vector<Fan> fans;
    KeptJson extras{}; // keys this version does not know
};

// Throws ENetworkFileError naming the place of the first problem.
FanList ParseFanList(std::string_view text);
std::string FanListText(const FanList& list);

// A missing file is an empty list; any other problem throws, naming the file.
FanList LoadFanList(const std::filesystem::path& path);
// Replaces the file whole, the old content kept until the new one is on disk.
void SaveFanList(const std::filesystem::path& path, const FanList& list);

// fans.fsfan in the program's folder of the per-user data folder ($XDG_DATA_HOME).
std::filesystem::path UserFanListPath(const std::filesystem::path& dataHome);

// The fan of that name (names compare exactly), or nullptr.
const Fan* FindFan(const FanList& list, std::string_view name);
// Adds `fan`, or replaces the one of the same name in its place.
void PutFan(FanList& list, const Fan& fan);

} // namespace flowsizer
