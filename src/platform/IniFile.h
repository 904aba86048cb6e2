// A small INI profile reader and writer: sections and keys matched without regard
// to case, every other line kept, the file replaced atomically when saved.
#pragma once

#include "Errors.h"
#include "WholeFile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace flowsizer {

// Raised when the file cannot be written: "Unable to write to <path>", and why.
class EIniFileError : public Exception {
public:
    EIniFileError(const std::string& message, std::string reason)
        : Exception(message), reason_(std::move(reason)) {}
    const std::string& Reason() const { return reason_; }

private:
    std::string reason_;
};

class IniFile {
public:
    // Reads the file; a missing or unreadable file reads as empty. So does a refused one
    // (not a regular file, or too large): Refusal says why, and Save never replaces it.
    explicit IniFile(std::filesystem::path path);

    const std::optional<EFileRefused>& Refusal() const { return refusal_; }

    const std::filesystem::path& Path() const { return path_; }

    // The value of the first matching key of the first matching section, trimmed.
    std::optional<std::string> ReadString(const std::string& section, const std::string& key) const;

    // Sets the value in memory, adding the key or the section when missing.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);

    // Any text, such as a file's name, that must come back byte for byte: it is written in
    // double quotes with "\\" for a backslash and "\xHH" for a control byte, so that a line
    // break cannot start another line and blanks at the ends are not trimmed. A value
    // without the quotes reads as ReadString reads it.
    std::optional<std::string> ReadText(const std::string& section, const std::string& key) const;
    void WriteText(const std::string& section, const std::string& key, const std::string& text);

    // Writes the whole file at once; a failed write leaves the previous file whole.
    void Save() const;

private:
    std::optional<std::size_t> FindSection(const std::string& section) const;
    std::optional<std::size_t> FindKey(std::size_t sectionLine, const std::string& key) const;
    std::size_t SectionEnd(std::size_t sectionLine) const;

    std::filesystem::path path_;
    std::vector<std::string> lines_;
    std::string lineEnd_ = "\n";
    // A byte-order mark that an editor put at the start, written back as found.
    bool byteOrderMark_ = false;
    std::optional<EFileRefused> refusal_;
};

} // namespace flowsizer
