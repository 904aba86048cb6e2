// INI profile reading and writing.
#include "IniFile.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string_view>

namespace flowsizer {
namespace {

// Keeps an INI file in memory as a list of lines: the constructor loads them, lookups search them
// by section and then by key, and Save joins them again. Edits touch just the lines concerned, so
// comments and unknown entries survive. The byte order mark and line ending seen at loading are
// remembered for Save, and no edit reaches the disk before it. ReadText and WriteText lay a
// quoted, escaped form over ReadString and WriteString.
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
    // Whatever follows the bracket is ignored, so "[Main] ; note" names the section "Main".
    return Trim(trimmed.substr(1, close - 1));
}

// The outer quotes protect leading and trailing blanks from the Trim in ReadString, and escaping
// control bytes keeps a line break from splitting the entry: a line feed becomes \x0A. Inner
// quotes need no escape, because ReadText strips just the first and last character.
std::string QuotedText(const std::string& text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            quoted += "\\\\";
        } else if (byte < 0x20 || byte == 0x7F) {
            quoted += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 0xF];
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

int HexDigit(char c) {
    const auto found = std::string_view("0123456789ABCDEF")
                           .find(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return found == std::string_view::npos ? -1 : static_cast<int>(found);
}

// The text of a quoted value; an escape that is not one of ours stays as it stands.
std::string UnquotedText(std::string_view quoted) {
    std::string text;
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        // The pair is consumed as a whole, so the text \x41, stored as \\x41, comes back as itself
        // and not as "A".
        if (quoted[i] == '\\' && i + 1 < quoted.size() && quoted[i + 1] == '\\') {
            text += '\\';
            ++i;
        } else if (quoted[i] == '\\' && i + 3 < quoted.size() && quoted[i + 1] == 'x' &&
                   HexDigit(quoted[i + 2]) >= 0 && HexDigit(quoted[i + 3]) >= 0) {
            text += static_cast<char>(HexDigit(quoted[i + 2]) * 16 + HexDigit(quoted[i + 3]));
            i += 3;
        } else {
            text += quoted[i];
        }
    }
    return text;
}

} // namespace

IniFile::IniFile(std::filesystem::path path) : path_(std::move(path)) {
    std::string content;
    try {
        content = ReadWholeFile(path_);
    } catch (const EFileRefused& refusal) {
        // Kept instead of thrown: reads simply find nothing, and Save later fails with this reason
        // without touching the file.
        refusal_ = refusal;
        return;
    } catch (const EInOutError&) {
        return;
    }
    if (content.starts_with(kByteOrderMark)) {
        byteOrderMark_ = true;
        content.erase(0, kByteOrderMark.size());
    }
    // One such ending anywhere decides for the whole file, so mixed endings become uniform on
    // saving.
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

// The first match wins; a later section of the same name is not searched.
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
        // Without this skip, a commented-out line such as ";size=1" could match a key spelled
        // ";size".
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
    // FindKey has made sure that there is an equals sign. The cut is at the first one, so "a=b=c"
    // gives "b=c", and "a=" gives an empty string, not nullopt.
    return Trim(line.substr(line.find('=') + 1));
}

void IniFile::WriteString(const std::string& section, const std::string& key,
                          const std::string& value) {
    const std::string entry = key + "=" + value;
    if (const auto sectionLine = FindSection(section)) {
        if (const auto keyLine = FindKey(*sectionLine, key)) {
            // The whole line is replaced, so the key takes the caller's spelling and any blanks
            // around the equals sign go.
            lines_[*keyLine] = entry;
        } else {
            // After the section's last non-empty line, so blank separators stay put.
            std::size_t at = SectionEnd(*sectionLine);
            // The bound stops the walk just below the header. With the header at index 4, entries
            // at 5 and 6, a blank at 7 and the next header at 8, the position moves from 8 to 7
            // and the blank stays before the next section.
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

std::optional<std::string> IniFile::ReadText(const std::string& section,
                                             const std::string& key) const {
    const auto value = ReadString(section, key);
    // The size check keeps a lone quote from counting as both the opening and the closing one. A
    // value without quotes is returned as it stands, its backslashes not decoded.
    if (!value || value->size() < 2 || value->front() != '"' || value->back() != '"') {
        return value;
    }
    return UnquotedText(std::string_view(*value).substr(1, value->size() - 2));
}

void IniFile::WriteText(const std::string& section, const std::string& key,
                        const std::string& text) {
    WriteString(section, key, QuotedText(text));
}

void IniFile::Save() const {
    const std::string failure = "Unable to write to " + path_.string();
    if (refusal_) {
        throw EIniFileError(failure, refusal_->what());
    }
    std::string content(byteOrderMark_ ? kByteOrderMark : "");
    for (const std::string& line : lines_) {
        // The stored lines carry no endings, so each gets one here, the last included even if the
        // loaded file ended without it.
        content += line + lineEnd_;
    }
    try {
        ReplaceFileContent(path_, content);
    } catch (const EInOutError& error) {
        throw EIniFileError(failure, error.what());
    }
}

} // namespace flowsizer
