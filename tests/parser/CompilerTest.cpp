// The compiler: the script layout to the byte, the structure of terms and items, and the
// compilation errors.
#include "Compiled.h"
#include "EvaluateAllWays.h"
#include "ScriptDecoder.h"
#include "parser/MathParser.h"
#include "parser/Parser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace flowsizer {
namespace {

using testing_support::Decode;
using testing_support::DecodedItem;
using testing_support::DecodedScript;
using testing_support::ErrorOf;
using testing_support::Hex;

// Lists the names in table order; a function's position here is the index that its items carry in
// a script.
std::vector<std::string> FunctionNames(const TParser& parser) {
    std::vector<std::string> names;
    for (const TFunction& f : parser.Functions()) {
        names.push_back(f.Name);
    }
    return names;
}

TEST(Compiler, SortsTheTablesOfAParserAloneBeforeCompiling) {
    TParser parser;
    Compiled(parser, "1");
    // Longer names stand before shorter ones: three letters, then "or", then the single
    // characters. The indexes checked below are positions in the sorted tables, so they hold only
    // after a first compilation.
    EXPECT_EQ(FunctionNames(parser),
              (std::vector<std::string>{"not", "and", "xor", "shl", "shr", "or", "{", "*", "/"}));
    EXPECT_EQ(parser.MultiplyIndex(), 7);
    EXPECT_EQ(parser.ByteIndex(), 7);
    EXPECT_EQ(parser.DoubleIndex(), 5);
    EXPECT_EQ(parser.Types()[0].Name, "shortint");
    EXPECT_EQ(parser.Types()[8].Name, "word");
}

TEST(Compiler, TwoPlusThreeTimesFourIsEightyFourBytes) {
    // The size adds up as 16 bytes of header, 24 for the term "2" and 44 for "3*4": 84, or 54 in
    // hex. A term starts with 12 bytes (its size, sign and type) and a number takes 12 more (code
    // 0 and the double); a function takes 8 (code 1 and its index). The 07 in a term is the type
    // byte, the default, while the 07 after code 1 is "*": the two indexes are equal but belong to
    // different tables.
    const TByteDynArray expected = Hex("00 00 00 00 00 00 00 00"  // CachedValue
                                       " 54 00 00 00 00 00 00 00" // Size 84, NestedCount 0
                                       " 18 00 00 00 00 00 00 00 07 00 00 00"   // term 1
                                       " 00 00 00 00 00 00 00 00 00 00 00 40"   // 2.0
                                       " 2C 00 00 00 00 00 00 00 07 00 00 00"   // term 2
                                       " 00 00 00 00 00 00 00 00 00 00 08 40"   // 3.0
                                       " 01 00 00 00 07 00 00 00"               // "*"
                                       " 00 00 00 00 00 00 00 00 00 00 10 40"); // 4.0
    TParser parser;
    EXPECT_EQ(Compiled(parser, "2+3*4"), expected);
    EXPECT_EQ(Compiled(parser, " 2 + 3 * 4 "), expected);
}

TEST(Compiler, ABracketIsANestedScriptListedInTheTable) {
    // The offset 24 (36) is counted from the start of the script: 16 bytes of header, 4 of this
    // table, 12 of the term's start and 4 of the code 3, so it points at the header of the nested
    // script. That script takes 16 + 24 + 24 = 64 bytes, the term 12 + 4 + 64 + 8 + 12 = 100, and
    // the whole 120.
    const TByteDynArray expected = Hex("00 00 00 00 00 00 00 00 78 00 00 00 01 00 00 00"
                                       " 24 00 00 00"                         // NestedOffsets[0]
                                       " 64 00 00 00 FF FF FF FF 07 00 00 00" // negative term
                                       " 03 00 00 00"                         // code 3
                                       " 00 00 00 00 00 00 00 00 40 00 00 00 00 00 00 00"
                                       " 18 00 00 00 00 00 00 00 07 00 00 00"
                                       " 00 00 00 00 00 00 00 00 00 00 F0 3F" // 1.0
                                       " 18 00 00 00 00 00 00 00 07 00 00 00"
                                       " 00 00 00 00 00 00 00 00 00 00 00 40"   // 2.0
                                       " 01 00 00 00 07 00 00 00"               // "*"
                                       " 00 00 00 00 00 00 00 00 00 00 08 40"); // 3.0
    TParser parser;
    TByteDynArray script = Compiled(parser, "-(1+2)*3");
    // The bytes are compared before the execution, which writes the values of the brackets into
    // the script. The minus belongs to the whole term: −((1 + 2)·3) = −9.
    EXPECT_EQ(script, expected);
    EXPECT_EQ(parser.ExecuteScript(script), -9);
}

TEST(Compiler, TermsCarryTheirSignAndTypecast) {
    TParser parser;
    Compiled(parser, "1"); // sorts the type table
    // The indexes in this table are read while it is being built, so the types must already be in
    // their final order by then.
    const struct {
        std::string_view text;
        bool negative;
        std::int32_t typeIndex;
        double number;
    } cases[] = {
        {"+2", false, parser.ByteIndex(), 2},
        {"-2*3", true, parser.ByteIndex(), 2},
        {"byte 300", false, parser.ByteIndex(), 300},
        {"double2", false, parser.DoubleIndex(), 2},
        {"- Int64 7", true, parser.Int64Index(), 7},
        {"shortint 1", false, parser.ShortintIndex(), 1},
    };
    for (const auto& c : cases) {
        const DecodedScript script = Decode(Compiled(parser, c.text));
        ASSERT_EQ(script.terms.size(), 1u) << c.text;
        EXPECT_EQ(script.terms[0].negative, c.negative) << c.text;
        EXPECT_EQ(script.terms[0].typeIndex, c.typeIndex) << c.text;
        // The item keeps the number as typed: the minus of "-2*3" is held by the term alone, and
        // "byte 300" stores 300, not 300 − 256 = 44, since compiling only records the typecast.
        EXPECT_EQ(script.terms[0].items[0].number, c.number) << c.text;
    }
}

TEST(Compiler, EmptyBracketIsAnExpressionWithoutTerms) {
    TParser parser;
    const DecodedScript script = Decode(Compiled(parser, "()"));
    ASSERT_EQ(script.terms.size(), 1u);
    ASSERT_EQ(script.terms[0].items.size(), 1u);
    EXPECT_EQ(script.terms[0].items[0].code, 3);
    // The empty bracket is not dropped: it stays an item of the outer term, with a nested script
    // that holds no terms.
    EXPECT_TRUE(script.terms[0].items[0].nested[0].terms.empty());
}

TEST(Compiler, QuotedTextIsATextItem) {
    TParser parser;
    const TByteDynArray script = Compiled(parser, "'abc'");
    // Skips the 16 bytes of header and the 12 that start the term; without brackets there is no
    // table of offsets between them. What is left is the code 2, the length 3 and the letters.
    const TByteDynArray item(script.begin() + 28, script.end());
    EXPECT_EQ(item, Hex("02 00 00 00 03 00 00 00 61 62 63"));
    // A doubled quote stands for one quote, and the text is put into lower case even inside
    // quotes.
    EXPECT_EQ(Decode(Compiled(parser, "'It''s'")).terms[0].items[0].text, "it's");
}

// The items of the only term of the parameter list that follows a function.
std::vector<DecodedItem> Parameters(TParser& parser, std::string_view text) {
    // ASSERT_ macros cannot be used in a function that returns a value, so at() ends the test by
    // throwing when an item is absent. Only items are copied: the sign and type of a parameter
    // stay behind in its term.
    const DecodedScript script = Decode(Compiled(parser, text));
    const auto& items = script.terms.at(0).items;
    EXPECT_EQ(items.at(0).code, 1) << text;
    EXPECT_EQ(items.at(1).code, 4) << text;
    std::vector<DecodedItem> parameters;
    for (const auto& term : items.at(1).nested.at(0).terms) {
        EXPECT_EQ(term.items.size(), 1u) << text;
        parameters.push_back(term.items[0]);
    }
    return parameters;
}

TEST(Compiler, ParameterListsHoldOneTermPerParameter) {
    TMathParser parser;
    auto p = Parameters(parser, "max[1;2;3]");
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[2].number, 3);

    // An empty place between two separators still counts as a parameter, an expression without
    // terms, so the 2 stays third.
    p = Parameters(parser, "max[1;;2]");
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[1].code, 3);
    EXPECT_TRUE(p[1].nested[0].terms.empty());

    // An empty place at the very start, by contrast, is dropped, and the 1 becomes the first
    // parameter.
    EXPECT_EQ(Parameters(parser, "max[;1]").size(), 1u);

    // A comma separates like a semicolon. A sum cannot be a single item, so "1+2" is wrapped in an
    // expression of two terms.
    p = Parameters(parser, "max[1+2,3]");
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].code, 3);
    EXPECT_EQ(p[0].nested[0].terms.size(), 2u);

    // The first number reads 2 because the minus is in the term, which Parameters leaves out. The
    // semicolon inside the quotes does not split the text.
    p = Parameters(parser, "randomfrom[-2; pi; 'a;b']");
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].number, 2);
    EXPECT_EQ(p[1].function, parser.PiIndex());
    EXPECT_EQ(p[2].text, "a;b");
}

TEST(Compiler, GroupsInsideAParameterListAreCompiledFirst) {
    TMathParser parser;
    const auto p = Parameters(parser, "max[(1+2);3]");
    ASSERT_EQ(p.size(), 2u);
    // "(1+2)" became the reference "{0}", which as a parameter is compiled as an expression.
    ASSERT_EQ(p[0].code, 3);
    // One level deeper than in "max[1+2,3]": the parameter's expression holds a single item, the
    // bracket, and the two terms are inside that.
    const auto& inner = p[0].nested[0].terms.at(0).items;
    ASSERT_EQ(inner.size(), 1u);
    EXPECT_EQ(inner[0].code, 3);
    EXPECT_EQ(inner[0].nested[0].terms.size(), 2u);
}

TEST(Compiler, LetterCaseDoesNotMatterAndNamesNeedNoBlank) {
    TMathParser parser;
    const DecodedScript script = Decode(Compiled(parser, "SIN2"));
    const auto& items = script.terms.at(0).items;
    ASSERT_EQ(items.size(), 2u);
    // The name is recognised at the start of "sin2" and the rest is read as its argument, so this
    // is the sine of 2 and not an unknown identifier.
    EXPECT_EQ(items[0].function, parser.SinIndex());
    EXPECT_EQ(items[1].number, 2);
}

TEST(Compiler, EveryNestedOffsetPointsAtAnExpressionItem) {
    TMathParser parser;
    // The result is dropped, as the check is left to Decode. The texts place brackets side by
    // side, inside each other, in parameter lists and behind functions, so that offsets are needed
    // at several depths.
    for (const std::string_view text :
         {"(1)+(2)*(3)", "((1)+(2))*((3))", "max[(1);(2)]*(4)", "sin (cos (1)) + ((2))",
          "sum[(1)+(2); 3*(4); (5)] - (6)"}) {
        Decode(Compiled(parser, text));
    }
}

TEST(Compiler, RejectsWhatItCannotCompile) {
    TMathParser parser;
    const std::string expected = "Function or expression expected";
    // Braces are refused because the compiler itself writes references such as "{0}" for brackets.
    // A minus starts a new term, so "2*-3" leaves "2*" without its right side and "2e-3" leaves
    // the name "2e": there is no exponent notation. A term takes one sign, hence the errors for
    // "2--3" and "--2". In "bytes" the typecast byte is taken off first and only "s" remains
    // unknown. Messages quote the text trimmed and in lower case.
    const struct {
        std::string_view text;
        std::string error;
    } cases[] = {
        {"", "Expression contains no data"},
        {" \t ", "Expression contains no data"},
        {"2+{1}", "\"2+{1}\" contains invalid characters"},
        {" A}B ", "\"a}b\" contains invalid characters"},
        {"2+", expected},
        {"2--3", expected},
        {"--2", expected},
        {"[1;2]", expected},
        {"(1)2", expected},
        {"2 3", "Unknown identifier: \"2 3\""},
        {"2*-3", "Function \"*\" requires expression before or after itself"},
        {"2*(-3)*", "Function \"*\" requires expression before or after itself"},
        {"((1)", "Bracket character expected"},
        {")(", "Bracket character expected"},
        {"max[1;2", "Bracket character expected"},
        {"2x3", "Unknown identifier: \"2x3\""},
        {"bytes", "Unknown identifier: \"s\""},
        {"2e-3", "Unknown identifier: \"2e\""},
        {"sinx", "Unknown identifier: \"x\""},
        {"pi[1]", "Function \"pi\" does not require parameters"},
        {"sqrt 9", expected},
        {"max 1", "Function \"max\" requires parameters"},
        {"max[1;sin]", "Function \"sin\" requires expression before or after itself"},
        {"max[1;x]", "Unknown identifier: \"x\""},
    };
    for (const auto& c : cases) {
        // ErrorOf gives nullopt when nothing is raised, so a text that compiles and runs by
        // mistake fails here too.
        EXPECT_EQ(ErrorOf(parser, c.text), c.error) << c.text;
    }
}

TEST(Compiler, EarlyErrorsKeepTheScriptAndLaterOnesLeaveAnUnfinishedOne) {
    TParser parser;
    TByteDynArray script = Compiled(parser, "1");
    const TByteDynArray before = script;
    // A blank text and a forbidden character are found before the script is touched, so the caller
    // keeps the previous one.
    EXPECT_THROW(parser.StringToScript("  ", script), EParseError);
    EXPECT_THROW(parser.StringToScript("{", script), EParseError);
    EXPECT_EQ(script, before);
    // This error comes up only while the bracket is being compiled, when the old script is already
    // gone. What remains is a header of 16 zero bytes without even the term "1", and it executes
    // as an empty expression, giving 0.
    EXPECT_THROW(parser.StringToScript("1+(2*)", script), EParseError);
    EXPECT_EQ(script, TByteDynArray(16, 0));
    EXPECT_EQ(parser.ExecuteScript(script), 0);
}

} // namespace
} // namespace flowsizer
