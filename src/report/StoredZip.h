// A ZIP archive of files stored as they are, without compression: the container of an
// OpenDocument file, whose first member must be stored.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace flowsizer {

// The archive's bytes; `files` are (name, content) pairs in the order they are written.
std::string StoredZip(const std::vector<std::pair<std::string, std::string>>& files);

} // namespace flowsizer
