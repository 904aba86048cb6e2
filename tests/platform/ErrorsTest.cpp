// The full-stop rule of the error box.
#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace flowsizer {
namespace {

// The last character decides by its code: letters, '7' and '?' lie above the full stop and get
// one, even giving "?.". The full stop itself and the double quote, which lies below it, add
// nothing, and an empty text stays empty.
TEST(ErrorBoxText, AppendsAFullStopAfterCharactersAboveIt) {
    EXPECT_EQ(ErrorBoxText("The specified file was not found"),
              "The specified file was not found.");
    EXPECT_EQ(ErrorBoxText("'2*3' is not a valid floating point value"),
              "'2*3' is not a valid floating point value.");
    EXPECT_EQ(ErrorBoxText("Done."), "Done.");
    EXPECT_EQ(ErrorBoxText("Unknown function: 7"), "Unknown function: 7.");
    EXPECT_EQ(ErrorBoxText("Is it?"), "Is it?.");
    EXPECT_EQ(ErrorBoxText("ends with a quote\""), "ends with a quote\"");
    EXPECT_EQ(ErrorBoxText(""), "");
}

} // namespace
} // namespace flowsizer
