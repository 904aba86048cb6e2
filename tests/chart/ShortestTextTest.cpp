// The shortest text that reads back to the same double, in "." whatever the separators.
#include "support/SeparatorGuard.h"

#include "chart/ShortestText.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace flowsizer {
namespace {

struct TextCase {
    double value;
    const char* text;
};

TEST(ShortestTextTest, ShortestRoundTripForm) {
    SeparatorGuard comma(',');
    const TextCase cases[] = {
        {0.1, "0.1"},
        {1.5179465043270643, "1.5179465043270643"},
        {706.8583470577034, "706.8583470577034"},
        {0.1 + 0.2, "0.30000000000000004"},
        {100000, "1e+05"},
        {1e-7, "1e-07"},
        {-2.5, "-2.5"},
    };
    for (const TextCase& c : cases) {
        const std::string text = ShortestText(c.value);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), c.value) << text;
    }
}

TEST(ShortestTextTest, MillimetresMoveThePointOfTheMetres) {
    const TextCase cases[] = {
        {0.28, "280"},        {0.25, "250"},   {1.12, "1120"},          {2.5, "2500"},
        {0.1234, "123.4"},    {0.0001, "0.1"}, {0.00012345, "0.12345"}, {123.456789, "123456.789"},
        {1e-10, "0.0000001"}, {0, "0"},        {-0.0028, "-2.8"},
    };
    for (const TextCase& c : cases) {
        const std::string text = MillimetresText(c.value);
        EXPECT_EQ(text, c.text) << c.value;
        // Read as the decimal number of metres it stands for.
        EXPECT_EQ(std::strtod((text + "e-3").c_str(), nullptr), c.value) << text;
    }
}

} // namespace
} // namespace flowsizer
