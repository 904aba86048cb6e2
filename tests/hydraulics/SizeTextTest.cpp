// Size texts: parsing and formatting under both decimal separators and both units.
#include "hydraulics/SizeText.h"
#include "platform/DecimalSeparators.h"
#include "platform/Errors.h"

#include "support/SeparatorGuard.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace flowsizer {
namespace {

// Checks how size and diameter texts are read into metres and written back, in millimetres or
// metres and with a point or a comma as the decimal separator. Each test walks a table or a small
// set of combinations and puts a SeparatorGuard in place before it parses or formats, because the
// separator is not an argument of those functions. Reading has three outcomes to tell apart: a
// value, no size at all, and a conversion error. The last test joins both directions and demands
// the very same doubles back.
constexpr bool kMm = true;
constexpr bool kMetres = false;

struct SizeCase {
    const char* text;
    bool millimetres;
    char separator;
    std::optional<DuctSides> expected; // nullopt: a conversion failure
};

// The shape of the text decides between no size and an attempt at conversion, not its value:
// "0x300" is no size, while "00x300" passes and gives 0 and 300. Text that passes but holds a part
// that is no number throws, as "0,5x0,7" does when the separator is a point.
TEST(ParseSizeText, ReadsSidesOrNoSize) {
    const DuctSides none{};
    const std::vector<SizeCase> cases = {
        {"200x300", kMm, '.', DuctSides{0.2, 0.3}},
        {"200x300", kMetres, ',', DuctSides{200, 300}},
        {"0,5x0,7", kMetres, ',', DuctSides{0.5, 0.7}},
        {"0.5x0.7", kMetres, '.', DuctSides{0.5, 0.7}},
        // The size test passes, the callers' own A > 0 then rejects it.
        {"0.0x300", kMm, '.', DuctSides{0, 0.3}},
        {"00x300", kMetres, ',', DuctSides{0, 300}},
        {"05x300", kMetres, '.', DuctSides{5, 300}},
        {"", kMm, '.', none},
        {"2", kMm, '.', none},
        {"200", kMm, ',', none},
        {"200x", kMm, '.', none},
        {"x300", kMm, '.', none},
        {"200X300", kMm, ',', none},
        {"-200x300", kMm, '.', none},
        {"0x300", kMm, '.', none},
        {"200x0", kMm, ',', none},
        {".5x300", kMm, '.', none},
        {",5x300", kMm, ',', none},
        {" 200x300", kMm, '.', none},
        {"200x 300", kMm, '.', none},
        {"(200)x300", kMm, '.', none},
        {"+200x300", kMm, '.', none},
        {"200x300x400", kMm, '.', std::nullopt},
        {"1,2,3x400", kMm, ',', std::nullopt},
        {"0,5x0,7", kMetres, '.', std::nullopt},
        {"0.0x300", kMm, ',', std::nullopt},
        // A leading x belongs to the first part, so the next x separates.
        {"xx300", kMm, '.', std::nullopt},
        {"2e3x1a", kMm, '.', std::nullopt},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "' separator " + c.separator);
        // Lives for one pass of the loop, so each row is parsed under its own separator.
        const SeparatorGuard guard(c.separator);
        if (c.expected) {
            EXPECT_EQ(ParseSizeText(c.text, c.millimetres), *c.expected);
        } else {
            EXPECT_THROW(ParseSizeText(c.text, c.millimetres), EConvertError);
        }
    }
}

TEST(ParseSizeText, ReportsThePartThatIsNoNumber) {
    try {
        ParseSizeText("200x300x400", kMm);
        FAIL() << "no conversion failure";
    } catch (const EConvertError& error) {
        // The message quotes only the failing part: the first x splits off 200, and the remaining
        // "300x400" is what cannot be converted. EXPECT_THROW would not check this text.
        EXPECT_STREQ(error.what(), "'300x400' is not a valid floating point value");
    }
}

struct DiameterCase {
    const char* text;
    bool millimetres;
    char separator;
    std::optional<double> expected;
    // Needed because nullopt in expected already means that the text holds no diameter; in
    // SizeCase it means a conversion error instead. When this is set, expected is not looked at.
    bool fails = false;
};

// "0." shows all that the separator changes: with a point it reads as 0, with a comma it passes
// the text test and then fails to convert. A plain "0" is no diameter under either.
TEST(ParseDiameterText, ReadsDiameterOrNone) {
    const std::vector<DiameterCase> cases = {
        {"200", kMm, '.', 0.2},
        {"0,315", kMetres, ',', 0.315},
        {"0.315", kMetres, '.', 0.315},
        {"05", kMetres, ',', 5},
        {"0.", kMm, '.', 0.0},
        {"0.0", kMetres, '.', 0.0},
        {"0,0", kMetres, ',', 0.0},
        {"", kMm, '.', std::nullopt},
        {"0", kMm, ',', std::nullopt},
        {"-5", kMm, '.', std::nullopt},
        {" 200", kMm, '.', std::nullopt},
        {".5", kMm, '.', std::nullopt},
        // Excluded by its text under either separator.
        {"0,", kMm, ',', std::nullopt},
        {"0,", kMm, '.', std::nullopt},
        {"0.", kMm, ',', std::nullopt, true},
        {"0,5", kMetres, '.', std::nullopt, true},
        {"200x300", kMm, '.', std::nullopt, true},
        {"1e", kMm, '.', std::nullopt, true},
    };
    for (const DiameterCase& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "' separator " + c.separator);
        const SeparatorGuard guard(c.separator);
        if (c.fails) {
            EXPECT_THROW(ParseDiameterText(c.text, c.millimetres), EConvertError);
        } else {
            // Compares optionals, so a diameter read as 0 and no diameter stay different results.
            EXPECT_EQ(ParseDiameterText(c.text, c.millimetres), c.expected);
        }
    }
}

struct FormatCase {
    double first;
    double second;
    bool millimetres;
    char separator;
    const char* size;
    const char* diameter; // of `first`
};

TEST(FormatSizeText, WritesBothUnitsUnderEitherSeparator) {
    // Sides are written in the order given, not sorted: 0.3 and 0.2 give "300x200". Very small
    // values take the exponent form, with no separator in it.
    const std::vector<FormatCase> cases = {
        {0.2, 0.3, kMm, '.', "200x300", "200"},
        {0.3, 0.2, kMm, ',', "300x200", "300"},
        {0.2, 0.3, kMetres, '.', "0.2x0.3", "0.2"},
        {0.2, 0.3, kMetres, ',', "0,2x0,3", "0,2"},
        // 1.12 · 1000 and 0.56 · 1000 are not whole in binary; 15 digits show them whole.
        {1.12, 0.56, kMm, '.', "1120x560", "1120"},
        {0.0125, 0.315, kMm, ',', "12,5x315", "12,5"},
        {0.00001, 2000, kMetres, '.', "1E-5x2000", "1E-5"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.size);
        const SeparatorGuard guard(c.separator);
        EXPECT_EQ(FormatSizeText(c.first, c.second, c.millimetres), c.size);
        EXPECT_EQ(FormatDiameterText(c.first, c.millimetres), c.diameter);
    }
}

// The comparison is exact, so the digits written and the unit conversion on reading must together
// restore each double. 0.53 and 0.66 pass through "530x660" in millimetres, and through
// "0,53x0,66" in metres with a comma.
TEST(FormatSizeText, ReadsBackToTheSameSides) {
    for (const char separator : {'.', ','}) {
        const SeparatorGuard guard(separator);
        for (const bool millimetres : {kMm, kMetres}) {
            const std::string text = FormatSizeText(0.53, 0.66, millimetres);
            // The parentheses keep the comma inside the braces from splitting the macro's
            // arguments.
            EXPECT_EQ(ParseSizeText(text, millimetres), (DuctSides{0.53, 0.66})) << text;
            EXPECT_EQ(ParseDiameterText(FormatDiameterText(0.355, millimetres), millimetres),
                      0.355);
        }
    }
}

} // namespace
} // namespace flowsizer
