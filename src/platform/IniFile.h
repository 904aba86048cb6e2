// A small INI profile reader and writer: sections and keys matched without regard
// to case, every other line kept, and each write replacing the file atomically.
#pragma once

#include "Errors.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace flowsizer {

// Raised when the file cannot be written: "Unable to write to <path>".
class EIniFileError : public Exception {
    using Exception::Exception;
};

class IniFile {
public:
    // Reads the file; a missing or unreadable file reads as empty.
    explicit IniFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return path_; }

    // The value of the first matching key of the first matching section, trimmed.
    std::optional<std::string> ReadString(const std::string& section, const std::string& key) const;

    // Sets the value and writes the whole file at once through a temporary file
    // beside it, so a failed write leaves the previous file whole.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);

private:
    std::optional<std::size_t> FindSection(const std::string& section) const;
    std::optional<std::size_t> FindKey(std::size_t sectionLine, const std::string& key) const;
    std::size_t SectionEnd(std::size_t sectionLine) const;
    void Save() const;

    std::filesystem::path path_;
    std::vector<std::string> lines_;
    std::string lineEnd_ = "\n";
};

} // namespace flowsizer
