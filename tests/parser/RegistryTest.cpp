// The registry: registration, lookup, the longest-first sort with its index variables,
// removal, token classification, the order check and the floating-point mask.
#include "parser/CustomParser.h"
#include "parser/ParseError.h"
#include "platform/DecimalSeparators.h"
#include "platform/FloatingPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace flowsizer {
namespace {

// A registry with empty tables; the compiler, optimiser and executor are not needed here.
class BareRegistry : public TCustomParser {
public:
    using TCustomParser::CheckSequence;
    using TCustomParser::ClassifyToken;
    using TCustomParser::DeleteFunction;
    using TCustomParser::Sorted;

    // The overrides from here on have nothing to do: the tests only register, look up, classify
    // and check the order, so no script is ever compiled or run.
    void StringToScript(std::string_view, TByteDynArray&) override {}
    void OptimizeScript(TByteDynArray&, TByteDynArray&) override {}
    void OptimizeScript(TByteDynArray&) override {}
    double ExecuteScript(std::span<std::uint8_t>) override { return 0; }
    bool OptimalScript(std::span<const std::uint8_t>) const override { return false; }
    void DefaultFunction(std::int32_t, double&, double, double, const TParameters&,
                         bool&) override {}
};

// The position of a name in the result is its index in the table, which lets the tests compare
// order and index variables together.
std::vector<std::string> Names(const TFunctions& functions) {
    std::vector<std::string> names;
    for (const TFunction& f : functions) {
        names.push_back(f.Name);
    }
    return names;
}

TEST(Registry, RegistersLowerCaseNamesOnce) {
    BareRegistry registry;
    // The start value -2 is neither a valid index nor the -1 written on refusal, so the checks can
    // tell a written variable from an untouched one.
    std::int32_t sin = -2;
    std::int32_t sinAgain = -2;
    registry.RegisterFunction(sin, "SIN", false, true, true, 0);
    EXPECT_EQ(sin, 0);
    EXPECT_EQ(registry.Functions()[0].Name, "sin");
    // The entry keeps the address of the caller's variable, and later sorts and removals write
    // through it. The variable therefore has to live as long as its entry is in use.
    EXPECT_EQ(registry.Functions()[0].Address, &sin);
    // The name is taken regardless of case, so the variable becomes -1 and the first entry keeps
    // its own settings: RequireValue2 is still true although this call passes false.
    registry.RegisterFunction(sinAgain, "Sin", true, false, false, 3);
    EXPECT_EQ(sinAgain, -1);
    ASSERT_EQ(registry.Functions().size(), 1u);
    EXPECT_TRUE(registry.Functions()[0].RequireValue2);
    EXPECT_EQ(registry.IndexOfFunction("sIn"), 0);
    EXPECT_EQ(registry.IndexOfFunction("cos"), -1);

    std::int32_t longName = -2;
    registry.RegisterFunction(longName, std::string(300, 'A'), false, false, false, 0);
    // Names are cut to 255 characters as well as lowered.
    EXPECT_EQ(registry.Functions()[1].Name, std::string(255, 'a'));
}

TEST(Registry, RegistrationClearsAndSortingSetsTheSortedFlag) {
    BareRegistry registry;
    std::int32_t a = 0;
    std::int32_t b = 0;
    registry.RegisterFunction(a, "a", false, false, false, 0);
    EXPECT_FALSE(registry.Sorted(stFunction));
    registry.SortFunctions();
    EXPECT_TRUE(registry.Sorted(stFunction));
    // A new entry goes to the end whatever its length, so the table needs sorting again before the
    // flag may be set.
    registry.RegisterFunction(b, "b", false, false, false, 0);
    EXPECT_FALSE(registry.Sorted(stFunction));
    registry.SortFunctions();
    registry.UnregisterFunction(0);
    // Removing an entry cannot disturb the order of the others, so the flag survives it.
    EXPECT_TRUE(registry.Sorted(stFunction));
}

class SortedRegistry : public testing::Test {
protected:
    // The registration order is chosen so that sorting moves every entry: sin goes from 0 to 2,
    // arcsinh from 1 to 0, pi from 2 to 3 and arcsin from 3 to 1. A variable that sorting failed
    // to update would show its old index.
    void SetUp() override {
        registry.RegisterFunction(sin, "sin", false, true, true, 0);
        registry.RegisterFunction(arcsinh, "arcsinh", false, true, true, 0);
        registry.RegisterFunction(pi, "pi", false, false, true, 0);
        registry.RegisterFunction(arcsin, "arcsin", false, true, true, 0);
        registry.SortFunctions();
    }
    BareRegistry registry;
    std::int32_t sin = -1;
    std::int32_t arcsinh = -1;
    std::int32_t pi = -1;
    std::int32_t arcsin = -1;
};

TEST_F(SortedRegistry, LongestNameFirstWithEveryIndexVariableWritten) {
    // Longest first puts "arcsinh" ahead of "arcsin", which is its own beginning and would
    // otherwise match first.
    EXPECT_EQ(Names(registry.Functions()),
              (std::vector<std::string>{"arcsinh", "arcsin", "sin", "pi"}));
    EXPECT_EQ(arcsinh, 0);
    EXPECT_EQ(arcsin, 1);
    EXPECT_EQ(sin, 2);
    EXPECT_EQ(pi, 3);
}

TEST_F(SortedRegistry, EqualLengthsKeepTheirRegistrationOrder) {
    std::int32_t cos = -1;
    std::int32_t tan = -1;
    registry.RegisterFunction(cos, "cos", false, true, true, 0);
    registry.RegisterFunction(tan, "tan", false, true, true, 0);
    registry.SortFunctions();
    EXPECT_EQ(Names(registry.Functions()),
              (std::vector<std::string>{"arcsinh", "arcsin", "sin", "cos", "tan", "pi"}));
    // cos and tan were appended behind pi, move ahead of it because they are longer, and line up
    // after sin, which was already in the table.
    EXPECT_EQ(tan, 4);
}

TEST_F(SortedRegistry, UnregisteringMovesTheLaterEntriesDown) {
    EXPECT_TRUE(registry.UnregisterFunction(1));
    EXPECT_EQ(Names(registry.Functions()), (std::vector<std::string>{"arcsinh", "sin", "pi"}));
    // Entries behind the removed one drop by one and their variables follow: sin from 2 to 1, pi
    // from 3 to 2. The variable of arcsin still says 1, which now means sin, so it must not be
    // used as an index any more.
    EXPECT_EQ(sin, 1);
    EXPECT_EQ(pi, 2);
    EXPECT_EQ(arcsin, 1); // the removed entry's variable is left as it was
}

TEST_F(SortedRegistry, RemovalOutOfRangeChangesNothing) {
    // Four entries use the indexes 0 to 3, so 4 is the first one past the end.
    for (const std::int32_t index : {-1, 4}) {
        EXPECT_FALSE(registry.UnregisterFunction(index));
        EXPECT_FALSE(registry.DeleteFunction(index));
    }
    EXPECT_EQ(registry.Functions().size(), 4u);
}

TEST_F(SortedRegistry, DeletingWritesNoIndexVariable) {
    EXPECT_TRUE(registry.DeleteFunction(0));
    EXPECT_EQ(Names(registry.Functions()), (std::vector<std::string>{"arcsin", "sin", "pi"}));
    // Only the table shrinks. arcsin is now at 0 but its variable still says 1, and pi says 3 in a
    // table of three, so the variables cannot be relied on after this call.
    EXPECT_EQ(arcsin, 1);
    EXPECT_EQ(pi, 3);
}

TEST(Registry, TypesFollowTheSameRules) {
    BareRegistry registry;
    std::int32_t byte = -1;
    std::int32_t word = -1;
    std::int32_t integer = -1;
    // 0 is a valid index, that of the existing byte type, so a refused registration has to
    // overwrite it with -1.
    std::int32_t taken = 0;
    registry.RegisterType(byte, "Byte");
    registry.RegisterType(word, "word");
    registry.RegisterType(integer, "integer");
    registry.RegisterType(taken, "BYTE");
    EXPECT_EQ(taken, -1);
    EXPECT_EQ(registry.IndexOfType("WORD"), 1);
    registry.SortTypes();
    EXPECT_EQ(registry.Types()[0].Name, "integer");
    // byte and word are equally long and keep their registration order behind integer.
    EXPECT_EQ(registry.Types()[1].Name, "byte");
    EXPECT_EQ(integer, 0);
    EXPECT_EQ(byte, 1);
    EXPECT_EQ(word, 2);
    EXPECT_TRUE(registry.UnregisterType(0));
    EXPECT_EQ(byte, 0);
    // Two types are left after the removal, so index 2 is out of range.
    EXPECT_FALSE(registry.UnregisterType(2));
}

TEST(ClassifyToken, TellsBracketsTextsNumbersAndNames) {
    BareRegistry registry;
    std::int32_t sin = -1;
    registry.RegisterFunction(sin, "sin", false, true, true, 0);
    // The separator is shared by everything that reads numbers, so it is remembered here and put
    // back at the end for the tests that follow.
    const char separator = UserDecimalSeparator();
    SetUserDecimalSeparator(',');
    const struct {
        std::string_view token;
        TTokenKind kind;
        double value;
        std::string text;
    } cases[] = {
        {"'it''s'", tkText, 0, "it's"}, {"''", tkText, 0, ""},      {"(x)", tkBracketed, 0, ""},
        {"()", tkBracketed, 0, ""},     {"2,5", tkNumber, 2.5, ""}, {"2e3", tkNumber, 2000, ""},
        {"2.5", tkUnknown, 0, ""},      {"sin", tkFunction, 0, ""}, {"x", tkUnknown, 0, ""},
        {"'", tkUnknown, 0, ""},        {"'a'b", tkUnknown, 0, ""}, {"", tkUnknown, 0, ""},
    };
    // With a comma as separator "2,5" is a number and "2.5" is not. A doubled apostrophe inside a
    // text stands for one. A text must close at the very end of the token, so "'a'b" is unknown,
    // and a bracketed token reports neither value nor text.
    for (const auto& c : cases) {
        const TTokenInfo info = registry.ClassifyToken(c.token);
        EXPECT_EQ(info.Kind, c.kind) << c.token;
        EXPECT_EQ(info.Value, c.value) << c.token;
        EXPECT_EQ(info.Text, c.text) << c.token;
    }
    // Texts are cut to 255 characters, the same limit as for names.
    EXPECT_EQ(registry.ClassifyToken("'" + std::string(300, 'x') + "'").Text.size(), 255u);
    SetUserDecimalSeparator(separator);
}

// One line of the order check: items given one after the other, the last one checked.
struct SequenceCase {
    std::vector<std::string> items; // "n" number, "g" group, "p" parameters, "end", or a name
    std::optional<std::string> error;
};

class CheckSequenceTest : public testing::Test {
protected:
    // The two flags after the name say whether a value is needed before and after the function,
    // and the last number is its parameter count. The five entries cover both sides, after only,
    // none, before only, and parameters. The table stays unsorted, since items are looked up by
    // name.
    void SetUp() override {
        registry.RegisterFunction(multiply, "*", true, true, true, 0);
        registry.RegisterFunction(sin, "sin", false, true, true, 0);
        registry.RegisterFunction(pi, "pi", false, false, true, 0);
        registry.RegisterFunction(factorial, "!", true, false, true, 0);
        registry.RegisterFunction(max, "max", false, false, true, 2);
    }

    // Feeds the items in order and returns the message of the first one refused, or nothing when
    // all are accepted. Items after an error are not looked at.
    std::optional<std::string> Check(const std::vector<std::string>& items) {
        // The state carries what came before from one item to the next, so each sequence starts
        // with a new one.
        TSequenceState state;
        try {
            for (const std::string& item : items) {
                if (item == "n") {
                    registry.CheckSequence(state, ikNumber);
                } else if (item == "g") {
                    registry.CheckSequence(state, ikGroup);
                } else if (item == "p") {
                    registry.CheckSequence(state, ikParameters);
                } else if (item == "end") {
                    registry.CheckSequence(state, ikEnd);
                } else {
                    // The lookup gives -1 for an unregistered name, which the cast turns into a
                    // huge index, so a case may only use names registered in SetUp.
                    const auto index = static_cast<std::size_t>(registry.IndexOfFunction(item));
                    registry.CheckSequence(state, ikFunction, &registry.Functions()[index]);
                }
            }
        } catch (const EParseError& e) {
            return e.what();
        }
        return std::nullopt;
    }

    BareRegistry registry;
    std::int32_t multiply = -1;
    std::int32_t sin = -1;
    std::int32_t pi = -1;
    std::int32_t factorial = -1;
    std::int32_t max = -1;
};

// When two functions clash, the earlier one is named: "pi sin" blames pi. After a plain number the
// function itself is blamed, and "n max" complains about the value in front before any missing
// parameters. A finished call such as "max p" or "n !" counts as a value, so an operator may
// follow it.
TEST_F(CheckSequenceTest, AcceptsOrRaisesTheFirstRuleThatMatches) {
    const std::string expected = "Function or expression expected";
    const std::vector<SequenceCase> cases = {
        {{"n", "*", "n", "end"}, std::nullopt},
        {{"sin", "sin", "g", "end"}, std::nullopt},
        {{"n", "!", "*", "pi", "end"}, std::nullopt},
        {{"max", "p", "*", "n", "end"}, std::nullopt},
        {{"end"}, std::nullopt},
        {{"n", "*", "end"}, "Function \"*\" requires expression before or after itself"},
        {{"max", "end"}, "Function \"max\" requires parameters"},
        {{"max", "n"}, "Function \"max\" requires parameters"},
        {{"max", "sin"}, "Function \"max\" requires parameters"},
        {{"sin", "p"}, "Function \"sin\" does not require parameters"},
        {{"n", "n"}, expected},
        {{"g", "g"}, expected},
        {{"max", "p", "n"}, expected},
        {{"*"}, expected},
        {{"p"}, expected},
        {{"n", "p"}, expected},
        {{"n", "*", "*"}, expected},
        {{"pi", "n"}, "Function \"pi\" does not require expression before or after itself"},
        {{"pi", "sin"}, "Function \"pi\" does not require expression before or after itself"},
        {{"n", "sin"}, "Function \"sin\" does not require expression before or after itself"},
        {{"n", "max"}, "Function \"max\" does not require expression before or after itself"},
        {{"n", "!", "g"}, "Function \"!\" does not require expression before or after itself"},
    };
    for (const SequenceCase& c : cases) {
        // The items are joined only to identify the case in a failure message.
        std::string line;
        for (const std::string& item : c.items) {
            line += item + " ";
        }
        EXPECT_EQ(Check(c.items), c.error) << line;
    }
}

TEST(FloatExceptionMask, MaskedWhileAnEvaluatorExistsAndRestoredAfter) {
    const unsigned saved = FloatExceptionMask();
    // Zero divide is deliberately left unmasked, so the mask found before construction differs
    // from the one the registry sets and its return can be recognised.
    SetFloatExceptionMask(kAllFloatExceptions & ~feZeroDivide);
    {
        BareRegistry registry;
        EXPECT_EQ(FloatExceptionMask(), kAllFloatExceptions);
        // volatile keeps the compiler from working out the division itself, so it really runs
        // under the current mask.
        volatile double zero = 0;
        EXPECT_TRUE(std::isinf(1 / zero));
        // The division has set the zero-divide status flag. It is cleared before the scope ends,
        // because the mask that comes back there leaves zero divide unmasked.
        ClearFloatFaults();
    }
    EXPECT_EQ(FloatExceptionMask(), kAllFloatExceptions & ~feZeroDivide);
    // The mask outlives the test, so the one found at the start is put back.
    SetFloatExceptionMask(saved);
}

} // namespace
} // namespace flowsizer
