// Text that must be valid UTF-8, and the mark of what could not be read as such.
#pragma once

#include <string>
#include <string_view>

namespace flowsizer {

// U+FFFD, the character that stands for bytes that are no UTF-8.
inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// `text` with every byte that does not belong to a well-formed UTF-8 sequence (a Windows-1251
// letter, a truncated or overlong sequence, a surrogate) replaced by U+FFFD.
std::string WithValidUtf8(std::string_view text);

// The longest text a message quotes whole, in characters.
inline constexpr std::size_t kLongestQuote = 40;

// `text` in «» for a message: whole up to kLongestQuote characters, otherwise its first ones
// followed by "…" and its length, so that a pasted megabyte never fills a status line.
std::string QuotedExcerpt(std::string_view text);

} // namespace flowsizer
