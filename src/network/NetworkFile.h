// The project file of a network: JSON in UTF-8, extension .fsnet, with its format name
// and version at the top. Keys this version does not know are kept through a load and a save.
#pragma once

#include "NetworkProject.h"

#include "platform/Errors.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace flowsizer {

inline constexpr const char* kNetworkFormat = "flowsizer-network";
inline constexpr int kNetworkVersion = 1;

// A project file that cannot be read or written; the Russian message names the file and
// the place in it.
class ENetworkFileError : public Exception {
    using Exception::Exception;
};

// The project in `text`; throws ENetworkFileError naming the place of the first problem.
NetworkProject ParseNetworkProject(std::string_view text);
// The text of the file, ending with a line break.
std::string NetworkProjectText(const NetworkProject& project);

NetworkProject LoadNetworkProject(const std::filesystem::path& path);
// Replaces the file whole: until the new content is on disk the old file stays as it was.
void SaveNetworkProject(const std::filesystem::path& path, const NetworkProject& project);

} // namespace flowsizer
