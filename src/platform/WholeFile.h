// Reading and replacing a file as a whole, the way every file of the program is read
// and written: catalogues, settings, projects and exports.
#pragma once

#include "Errors.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace flowsizer {

// A file refused because it is not a regular file or is too large; the message names it.
class EFileRefused : public EInOutError {
    using EInOutError::EInOutError;
};

// No file the program reads is anywhere near this large; a larger one is refused
// before it can fill the memory.
inline constexpr std::uintmax_t kMaxReadBytes = std::uintmax_t{64} << 20;

// The whole content of a regular file. Throws EInOutError with the system's message for a
// file that cannot be opened or read, and EFileRefused for one that is not a regular file
// (a pipe, a device) or is larger than maxBytes. Never blocks on a pipe.
std::string ReadWholeFile(const std::filesystem::path& path,
                          std::uintmax_t maxBytes = kMaxReadBytes);

// Puts `content` in the place of the file at `path`, which need not exist yet.
// Until the new content is complete on disk the old file stays whole: it is written to a
// temporary file of a random name beside the file, flushed and renamed over it; temporary
// files that killed saves of the same file left behind are removed after it. A symbolic
// link stays a link and its target gets the content, unless it is another user's link in a
// sticky folder that everyone may write (EFileRefused naming the link); the file's
// permission bits and, where allowed, its owner are kept. In a folder the user may not
// write, a file the user may write is rewritten in place instead: a kill then leaves the old
// content, the new one, or the new one's beginning over the rest of the old. Throws
// EInOutError with the system's message, and EFileRefused when the file is not a regular file.
void ReplaceFileContent(const std::filesystem::path& path, std::string_view content);

} // namespace flowsizer
