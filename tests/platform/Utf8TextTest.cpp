// Bytes that are no UTF-8 replaced one by one; well-formed text kept byte for byte.
#include "platform/Utf8Text.h"

#include <gtest/gtest.h>

namespace flowsizer {
namespace {

TEST(Utf8Text, EveryByteOutsideAWellFormedSequenceIsReplaced) {
    const std::string r(kReplacementCharacter);
    struct Case {
        std::string text;
        std::string valid;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"Приток €𝄞", "Приток €𝄞"},
        // «Приток» in Windows-1251: every letter is a byte that starts no sequence here.
        {"\xCF\xF0\xE8", r + r + r},
        {"a\x80z", "a" + r + "z"},
        {"\xC0\xAF", r + r},                 // overlong "/"
        {"\xE0\x80\xAF", r + r + r},         // overlong in three bytes
        {"\xED\xA0\x80", r + r + r},         // a surrogate
        {"\xF4\x90\x80\x80", r + r + r + r}, // above U+10FFFF
        {"\xD0", r},                         // cut short at the end
        {"\xE2\x82z", r + r + "z"},          // cut short before a letter
        {"\xFF\xFE", r + r},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithValidUtf8(c.text), c.valid) << c.valid;
    }
}

// Quoted whole up to 40 characters (not bytes), else cut at a character's start.
TEST(Utf8Text, LongTextsAreQuotedByTheirBeginning) {
    const std::string forty(40, 'x');
    const std::string cyrillic = "ж" + std::string(39, 'x');
    EXPECT_EQ(QuotedExcerpt(""), "«»");
    EXPECT_EQ(QuotedExcerpt(forty), "«" + forty + "»");
    EXPECT_EQ(QuotedExcerpt(cyrillic), "«" + cyrillic + "»");
    EXPECT_EQ(QuotedExcerpt(forty + "y"), "«" + forty + "…» (41 знаков)");
    EXPECT_EQ(QuotedExcerpt(std::string(39, 'x') + "жж"),
              "«" + std::string(39, 'x') + "ж…» (41 знаков)");
    EXPECT_EQ(QuotedExcerpt(std::string(1 << 20, '1')).size(),
              std::string("«…» (1048576 знаков)").size() + 40);
}

} // namespace
} // namespace flowsizer
