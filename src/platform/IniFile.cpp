// INI profile reading and writing.
#include "IniFile.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace flowsizer {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// The name of a "[section]" line, or nothing for any other line.
std::optional<std::string> SectionName(const std::string& line) {
    const std::string trimmed = Trim(line);
    if (trimmed.size() < 2 || trimmed.front() != '[') {
        return std::nullopt;
    }
    const auto close = trimmed.find(']');
    if (close == std::string::npos) {
        return std::nullopt;
    }
    return Trim(trimmed.substr(1, close - 1));
}

} // namespace

IniFile::IniFile(std::filesystem::path path) : path_(std::move(path)) {
    std::string content;
    try {
        content = ReadWholeFile(path_);
    } catch (const EFileRefused& refusal) {
        refusal_ = refusal;
        return;
    } catch (const EInOutError&) {
        return;
    }
    if (content.starts_with(kByteOrderMark)) {
        byteOrderMark_ = true;
        content.erase(0, kByteOrderMark.size());
    }
    if (content.find("\r\n") != std::string::npos) {
        lineEnd_ = "\r\n";
    }
    std::istringstream lines(content);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines_.push_back(line);
    }
}

std::optional<std::size_t> IniFile::FindSection(const std::string& section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = SectionName(lines_[i]);
        if (name && EqualIgnoringCase(*name, section)) {
            return i;
        }
    }
    return std::nullopt;
}

std::size_t IniFile::SectionEnd(std::size_t sectionLine) const {
    std::size_t end = sectionLine + 1;
    while (end < lines_.size() && !SectionName(lines_[end])) {
        ++end;
    }
    return end;
}

std::optional<std::size_t> IniFile::FindKey(std::size_t sectionLine, const std::string& key) const {
    const std::size_t end = SectionEnd(sectionLine);
    for (std::size_t i = sectionLine + 1; i < end; ++i) {
        const std::string trimmed = Trim(lines_[i]);
        if (trimmed.empty() || trimmed.front() == ';') {
            continue;
        }
        const auto equals = lines_[i].find('=');
        if (equals != std::string::npos &&
            EqualIgnoringCase(Trim(lines_[i].substr(0, equals)), key)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::string> IniFile::ReadString(const std::string& section,
                                               const std::string& key) const {
    const auto sectionLine = FindSection(section);
    if (!sectionLine) {
        return std::nullopt;
    }
    const auto keyLine = FindKey(*sectionLine, key);
    if (!keyLine) {
        return std::nullopt;
    }
    const std::string& line = lines_[*keyLine];
    return Trim(line.substr(line.find('=') + 1));
}

void IniFile::WriteString(const std::string& section, const std::string& key,
                          const std::string& value) {
    const std::string entry = key + "=" + value;
    if (const auto sectionLine = FindSection(section)) {
        if (const auto keyLine = FindKey(*sectionLine, key)) {
            lines_[*keyLine] = entry;
        } else {
            // After the section's last non-empty line, so blank separators stay put.
            std::size_t at = SectionEnd(*sectionLine);
            while (at > *sectionLine + 1 && Trim(lines_[at - 1]).empty()) {
                --at;
            }
            lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), entry);
        }
    } else {
        lines_.push_back("[" + section + "]");
        lines_.push_back(entry);
    }
}

void IniFile::Save() const {
    const std::string failure = "Unable to write to " + path_.string();
    if (refusal_) {
        throw EIniFileError(failure, refusal_->what());
    }
    std::string content(byteOrderMark_ ? kByteOrderMark : "");
    for (const std::string& line : lines_) {
        content += line + lineEnd_;
    }
    try {
        ReplaceFileContent(path_, content);
    } catch (const EInOutError& error) {
        throw EIniFileError(failure, error.what());
    }
}

} // namespace flowsizer
