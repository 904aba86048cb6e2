// The plain-number and integer readers and the number formats, under both separators.
#include "platform/NumberText.h"
#include "platform/DecimalSeparators.h"
#include "platform/Errors.h"

#include "support/SeparatorGuard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace flowsizer {
namespace {

// Checks reading of plain numbers and integers, and number formatting, through tables of a text or
// value beside its exact expected result. SeparatorGuard sets the decimal separator for its scope,
// so a table written with points is run again under the comma after WithComma has rewritten its
// texts. An empty optional stands for a refused text; the throwing readers are checked by their
// message. The general format is also read back by TryReadNumber, so both directions must agree on
// the separator.
struct ReadCase {
    const char* pointText; // the same text with "," in place of "." is tried under ","
    std::optional<double> value;
};

// Replaces each point, not just the first, so "1.2.3" becomes "1,2,3" and must still be refused.
// The parameter is a copy, so the caller's text is unchanged.
std::string WithComma(std::string text) {
    for (char& c : text) {
        if (c == '.') {
            c = ',';
        }
    }
    return text;
}

TEST(ReadNumber, AcceptsPlainNumbersUnderEitherSeparator) {
    const ReadCase cases[] = {
        {"0", 0.0},
        {"20", 20.0},
        {"-38.5", -38.5},
        {"+1.5", 1.5},
        {"  7  ", 7.0},
        {"0.", 0.0},
        {".5", 0.5},
        {"1e3", 1000.0},
        {"1.5E-2", 0.015},
        {"-2e+2", -200.0},
        {"1e-400", 0.0},
        // Correct rounding, as the compiler rounds the same literals: a tie to even, the
        // subnormals, the largest double, a mantissa longer than 17 digits.
        {"9007199254740993", 9007199254740992.0},
        {"0.1", 0.1},
        {"2.2250738585072011e-308", 2.2250738585072011e-308},
        {"1e-310", 1e-310},
        {"4.9e-324", 4.9e-324},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"1.7976931348623159e308", std::nullopt},
        {"123456789012345678901234567890.5", 123456789012345678901234567890.5},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {"1.2.3", std::nullopt},
        {"2*3", std::nullopt},
        {"1 000", std::nullopt},
        {"abc", std::nullopt},
        {"1e309", std::nullopt},
        {"\t1", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const char separator : {'.', ','}) {
        SeparatorGuard guard(separator);
        for (const ReadCase& c : cases) {
            const std::string text = separator == '.' ? c.pointText : WithComma(c.pointText);
            // EXPECT_EQ compares the doubles exactly, without a tolerance, so a reader that is off
            // by one last bit fails here.
            EXPECT_EQ(TryReadNumber(text), c.value) << "'" << text << "' under " << separator;
        }
    }
}

TEST(ReadNumber, RefusesTheOtherSeparator) {
    SeparatorGuard comma(',');
    EXPECT_EQ(TryReadNumber("0.5"), std::nullopt);
    // An explicit separator argument wins over the current one, which is still the comma here.
    EXPECT_EQ(TryReadNumber("0.5", '.'), 0.5);
    // The second guard is created while the first still lives; they are destroyed in reverse
    // order, so the comma's guard ends last.
    SeparatorGuard point('.');
    EXPECT_EQ(TryReadNumber("0,5"), std::nullopt);
}

TEST(ReadNumber, FailsWithTheConversionMessage) {
    SeparatorGuard guard('.');
    try {
        ReadNumber("2*3");
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'2*3' is not a valid floating point value");
    }
}

TEST(ReadInteger, ReadsDecimalAndHexadecimal) {
    // Hexadecimal texts fill all 32 bits, so "$FFFFFFFF" reads as -1, while a decimal one past
    // 2147483647 is refused instead of wrapping.
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"90", 90},
        {"-5", -5},
        {"$1F", 31},
        {"0x1F", 31},
        {"0X1f", 31},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"$", std::nullopt},
        {"1.5", std::nullopt},
        {"12a", std::nullopt},
        {"x1F", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TryReadInteger(c.text), c.value) << c.text;
    }
    try {
        // The last character is the letter O, not a zero. This message doubles the quotes around
        // the text, unlike the floating point one.
        ReadInteger("9O");
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "''9O'' is not a valid integer value");
    }
}

struct FormatCase {
    double value;
    const char* general; // 15 significant digits, "." separator
    const char* equalsKey;
};

TEST(FormatGeneral, WritesTheShortestFormUnderEitherSeparator) {
    const double inf = std::numeric_limits<double>::infinity();
    // The key rounds to 7 significant digits and pads the exponent to two: 123456789 gives
    // 1.234568E08. Rounding may carry into a new power of ten, so 9999999.6 gives 1E07, whereas
    // the general form keeps it in full.
    const FormatCase cases[] = {
        {0.0, "0", "0"},
        {20.0, "20", "20"},
        {-38.5, "-38.5", "-38.5"},
        {1.0 / 3.0, "0.333333333333333", "0.3333333"},
        {123456789.0, "123456789", "1.234568E08"},
        {1e-5, "1E-5", "1E-05"},
        {1e-4, "0.0001", "0.0001"},
        {-1.5e-7, "-1.5E-7", "-1.5E-07"},
        {1e20, "1E20", "1E20"},
        {123456789012345.0, "123456789012345", "1.234568E14"},
        {1234567890123456.0, "1.23456789012346E15", "1.234568E15"},
        {9999999.6, "9999999.6", "1E07"},
        {0.1 + 0.2, "0.3", "0.3"},
        {28.867000000000001, "28.867", "28.867"},
        {inf, "INF", "INF"},
        {-inf, "-INF", "-INF"},
        {std::nan(""), "NAN", "NAN"},
    };
    for (const char separator : {'.', ','}) {
        SeparatorGuard guard(separator);
        for (const FormatCase& c : cases) {
            const auto expect = [&](const char* text) {
                return separator == '.' ? std::string(text) : WithComma(text);
            };
            EXPECT_EQ(FormatGeneral(c.value), expect(c.general)) << c.value;
            EXPECT_EQ(FormatEqualsKey(c.value), expect(c.equalsKey)) << c.value;
        }
    }
}

TEST(FormatGeneral, ReadsBackToTheSameValue) {
    SeparatorGuard guard(',');
    // Each value has at most 15 significant decimal digits, as many as a double preserves, so the
    // general form loses nothing. A value such as 1.0 / 3.0 would not survive the trip.
    for (const double value : {0.015, -38.5, 1e-5, 1e20, 0.123456789012345}) {
        EXPECT_EQ(TryReadNumber(FormatGeneral(value)), value) << value;
    }
}

TEST(FormatCatalogueNumber, WritesTwentyThreeCharacters) {
    // The width is a sign column, one digit, the point, 14 decimals, E, the exponent's sign and
    // four digits: 1 + 1 + 1 + 14 + 1 + 1 + 4 = 23. A non-negative number has a space in the sign
    // column.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.1, " 1.00000000000000E-0001"},   {0.0, " 0.00000000000000E+0000"},
        {-0.25, "-2.50000000000000E-0001"}, {2, " 2.00000000000000E+0000"},
        {1500, " 1.50000000000000E+0003"},
    };
    // With the comma current, the expected points show that this format ignores the separator;
    // reading back therefore has to name the point.
    SeparatorGuard guard(',');
    for (const auto& c : cases) {
        EXPECT_EQ(FormatCatalogueNumber(c.value), c.text);
        EXPECT_EQ(TryReadNumber(c.text, '.'), c.value);
    }
}

} // namespace
} // namespace flowsizer
