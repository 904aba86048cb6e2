// The text routines that cut expressions apart, the list operations and the factorial.
#include "parser/ParseUtils.h"
#include "parser/ParseError.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace flowsizer {
namespace {

std::vector<std::string> Strings(const std::vector<std::string_view>& views) {
    return {views.begin(), views.end()};
}

// The prefix need not end at a word boundary: "sin" matches "sinh 2" and leaves "h 2". An empty
// prefix matches any text here and still strips the blanks, tabs and line breaks in front.
TEST(StartsWithText, MatchesCaseSensitivelyAndRemovesTheBlanksAfterThePrefix) {
    const struct {
        std::string_view prefix;
        std::string_view text;
        bool matches;
        std::string_view rest;
    } cases[] = {
        {"sin", "sinh 2", true, "h 2"}, {"sin", "si", false, "si"},
        {"sin", "sin   3", true, "3"},  {"sin", "SIN 3", false, "SIN 3"},
        {"", "  x", true, "x"},         {"", "", true, ""},
        {"x", "", false, ""},           {"a", "a\t\n b", true, "b"},
    };
    for (const auto& c : cases) {
        std::string_view text = c.text;
        EXPECT_EQ(StartsWithText(c.prefix, text, true), c.matches) << c.prefix << " / " << c.text;
        EXPECT_EQ(text, c.rest) << c.prefix << " / " << c.text;
        // With the last argument false the call only tests, and the view keeps its prefix even on
        // a match.
        std::string_view kept = c.text;
        StartsWithText(c.prefix, kept, false);
        EXPECT_EQ(kept, c.text);
    }
}

TEST(ExtractSign, EveryMinusFlipsTheSign) {
    const struct {
        std::string_view text;
        bool negative;
        std::string_view rest;
    } cases[] = {
        {"- -5", false, "5"}, {"-+5", true, "5"}, {"+ 5", false, "5"}, {"--5", false, "5"},
        {"-+-5", false, "5"}, {"+-5", true, "5"}, {"5", false, "5"},   {"-", true, ""},
        {"- x-", true, "x-"}, {"", false, ""},
    };
    // Plus signs and blanks are consumed without effect, so "-+-5" has two minuses and is
    // positive. The scan stops at the first other character, which leaves the last minus of "- x-"
    // in the rest.
    for (const auto& c : cases) {
        std::string_view text = c.text;
        EXPECT_EQ(ExtractSign(text), c.negative) << c.text;
        EXPECT_EQ(text, c.rest) << c.text;
    }
}

TEST(SkipSeparators, StripsCommasAndSemicolonsWithTheirBlanks) {
    std::string_view text = ";, ;7;";
    SkipSeparators(text);
    // Only the leading run is removed; the semicolon behind the 7 stays.
    EXPECT_EQ(text, "7;");
}

TEST(SortByLength, LongestFirstAndStable) {
    std::vector<std::string_view> list = {"b", "ccc", "a", "dd", "eee"};
    SortByLength(list);
    // Equal lengths keep their list order, so "ccc" stays before "eee" and "b" before "a".
    EXPECT_EQ(Strings(list), (std::vector<std::string>{"ccc", "eee", "dd", "b", "a"}));
}

TEST(FindQuoteLocks, PairsApostrophesFromTheLeft) {
    // A lock holds the positions of an opening and a closing apostrophe, counted from 1. The
    // doubled apostrophe in 'it''s' closes the lock 1 to 4 and opens 5 to 7; the last apostrophe
    // has no partner and locks nothing.
    EXPECT_EQ(FindQuoteLocks("'it''s' and 'x"), (TLocks{{1, 4}, {5, 7}}));
    EXPECT_TRUE(FindQuoteLocks("no quotes").empty());
    const TLocks locks = FindQuoteLocks("a'bc'd");
    EXPECT_FALSE(InLocks(1, locks));
    // Both ends belong to the lock: the apostrophes at 2 and 5 count as inside, their neighbours
    // at 1 and 6 do not.
    EXPECT_TRUE(InLocks(2, locks));
    EXPECT_TRUE(InLocks(5, locks));
    EXPECT_FALSE(InLocks(6, locks));
}

TEST(SplitText, CutsBeforeDelimitersOutsideQuotes) {
    const std::vector<std::string_view> terms = {"-", "+"};
    const std::vector<std::string_view> separators = {",", ";"};
    const struct {
        std::string_view text;
        const std::vector<std::string_view>* delimiters;
        std::vector<std::string> parts;
    } cases[] = {
        {"2+3-4", &terms, {"2", "+3", "-4"}},
        {"'a+b'+1", &terms, {"'a+b'", "+1"}},
        {"'x-y'", &terms, {"'x-y'"}},
        {" -2 ", &terms, {"-2"}},
        {"   ", &terms, {}},
        {"1;;2", &separators, {"1", ";", ";2"}},
        {";1", &separators, {";1"}},
        {"'a;b;c", &separators, {"'a", ";b", ";c"}},
    };
    // A delimiter begins the part that follows it, so "1;;2" gives a part that is just ";". A
    // leading delimiter makes no empty part before it, outer blanks are dropped, and an apostrophe
    // without a partner does not protect the delimiters behind it.
    for (const auto& c : cases) {
        EXPECT_EQ(Strings(SplitText(c.text, *c.delimiters, true)), c.parts) << c.text;
    }
    // Without delimiters the result is empty; the text does not come back as a single part.
    EXPECT_TRUE(SplitText("1+2", {}, true).empty());
}

TEST(SplitText, TriesDelimitersInListOrderUnlessSorted) {
    const std::vector<std::string_view> delimiters = {"s", "in", "sin"};
    // In list order "s" wins at the first character and the walk goes on behind it.
    EXPECT_EQ(Strings(SplitText("sin3", delimiters, false)),
              (std::vector<std::string>{"s", "in3"}));
    // Sorted, "sin" wins and nothing inside it is looked at again.
    EXPECT_EQ(Strings(SplitText("sin3", delimiters, true)), (std::vector<std::string>{"sin3"}));
    // Sorting must not reorder the list of the caller, who passes it by reference and may use its
    // order again.
    EXPECT_EQ(delimiters.front(), "s");
}

TEST(SplitText, IgnoresAnEmptyDelimiter) {
    const std::vector<std::string_view> delimiters = {"", "+"};
    // An empty delimiter would match at every position, so it is passed over and "+" still cuts.
    EXPECT_EQ(Strings(SplitText("1+2", delimiters, false)), (std::vector<std::string>{"1", "+2"}));
}

// The defaulted comparison lets whole call lists be checked with one EXPECT_EQ.
struct BracketCall {
    std::string inner;
    std::int32_t openPos;
    std::int32_t closePos;
    bool operator==(const BracketCall&) const = default;
};

class ProcessBracketsTest : public testing::Test {
protected:
    // Each call is stored first and then numbered by the new count, so the first replacement is
    // "<1>". The replacement contains no bracket of either kind and cannot be taken for another
    // pair.
    BracketCallback Recorder() {
        return [this](std::string_view inner, std::int32_t openPos, std::int32_t closePos) {
            calls.push_back({std::string(inner), openPos, closePos});
            return "<" + std::to_string(calls.size()) + ">";
        };
    }
    std::vector<BracketCall> calls;
};

TEST_F(ProcessBracketsTest, ReplacesOutermostPairsFromLeftToRight) {
    std::string text = "(1)+((2)*3)-x";
    // The callback gets the inner brackets unprocessed, as in "(2)*3", so a nested pair is left to
    // it. Positions count from 1 and include the brackets: 5 to 11 is the second pair.
    ProcessBrackets(text, DefaultBracket, Recorder());
    EXPECT_EQ(text, "<1>+<2>-x");
    // Positions are those of the text with the earlier pairs already replaced.
    EXPECT_EQ(calls, (std::vector<BracketCall>{{"1", 1, 3}, {"(2)*3", 5, 11}}));
}

TEST_F(ProcessBracketsTest, EmptyPairAndOtherBracketKinds) {
    std::string text = "()[a(b)]";
    ProcessBrackets(text, DefaultParameterBracket, Recorder());
    EXPECT_EQ(text, "()<1>");
    // The second pass adds to the same call list, so the empty pair, which is passed on with an
    // empty inner text, becomes "<2>".
    ProcessBrackets(text, DefaultBracket, Recorder());
    EXPECT_EQ(text, "<2><1>");
    EXPECT_EQ(calls.back().inner, "");
}

TEST_F(ProcessBracketsTest, UnbalancedBracketsRaiseAndKeepWhatWasDone) {
    for (const std::string_view bad : {"((1)", "(1))", ")(", "(", ")"}) {
        std::string text(bad);
        try {
            ProcessBrackets(text, DefaultBracket, Recorder());
            ADD_FAILURE() << bad;
        } catch (const EParseError& e) {
            EXPECT_STREQ(e.what(), "Bracket character expected") << bad;
        }
    }
    // The cases above may have recorded calls; clearing them makes the next replacement "<1>"
    // again.
    calls.clear();
    std::string text = "(a)+b)";
    EXPECT_THROW(ProcessBrackets(text, DefaultBracket, Recorder()), EParseError);
    // The text is edited in place, pair by pair, so the first replacement survives the error
    // raised by the stray bracket later on.
    EXPECT_EQ(text, "<1>+b)");
}

TEST_F(ProcessBracketsTest, NothingHappensWithoutACallback) {
    // Without a callback the text is not examined at all, so even this unbalanced one raises
    // nothing.
    std::string text = ")(";
    ProcessBrackets(text, DefaultBracket, nullptr);
    EXPECT_EQ(text, ")(");
}

TEST(Factorial, SixtyFourBitProductWithOverflowCheck) {
    EXPECT_EQ(Factorial(0), 1);
    EXPECT_EQ(Factorial(-3), 1);
    EXPECT_EQ(Factorial(5), 120);
    EXPECT_EQ(Factorial(20), 2432902008176640000);
    // 20! is the last factorial below the signed 64-bit limit of about 9.22e18; 21! is about
    // 5.1e19 and must raise instead of wrapping. Negative arguments give 1, as 0 does.
    EXPECT_THROW(Factorial(21), EIntOverflow);
    EXPECT_THROW(Factorial(32767), EIntOverflow);
}

TEST(ListOperations, ReturnPositionsAndRejectPositionsOutOfRange) {
    std::vector<std::string> list;
    EXPECT_EQ(AddString(list, "a"), 0);
    EXPECT_EQ(AddString(list, "b"), 1);
    EXPECT_FALSE(DeleteString(list, -1));
    // The list holds two entries, so 2 is one past the end. Deleting 0 then moves "b" down to the
    // front.
    EXPECT_FALSE(DeleteString(list, 2));
    EXPECT_TRUE(DeleteString(list, 0));
    EXPECT_EQ(list, std::vector<std::string>{"b"});

    TParameters parameters;
    EXPECT_EQ(AddParameter(parameters, 3, 1.5), 0);
    EXPECT_EQ(AddTextParameter(parameters, 4, "x"), 1);
    EXPECT_EQ(parameters[0].TypeIndex, 3);
    EXPECT_EQ(parameters[0].Value, 1.5);
    EXPECT_EQ(parameters[1].S, "x");
}

} // namespace
} // namespace flowsizer
