// Refusing an output file that is one of the files a command reads.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace flowsizer {

// The message that refuses to write `output` when it is the same file as one of `inputs`,
// by whatever path, symbolic or hard link it is named; nullopt when it is none of them.
std::optional<std::string> OutputOverInputError(const std::filesystem::path& output,
                                                const std::vector<std::filesystem::path>& inputs);

} // namespace flowsizer
