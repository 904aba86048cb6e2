// A TMathParser runs its own script as translated steps from the second execution on. The
// steps must do exactly what walking the bytes does: the same value to the bit, the same
// error, the same values written into the brackets, on every run.
#include "Compiled.h"
#include "parser/MathParser.h"
#include "parser/ScriptFormat.h"
#include "platform/BitCast.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace flowsizer {
namespace {

// A value's bits, or the message of the error raised instead, and the script afterwards.
struct Outcome {
    std::string result;
    TByteDynArray script;
    bool operator==(const Outcome&) const = default;
};

template <class Execute> Outcome Capture(Execute&& execute, const TByteDynArray& script) {
    Outcome outcome;
    try {
        outcome.result = std::to_string(BitCast<std::uint64_t>(execute()));
    } catch (const Exception& e) {
        outcome.result = e.what();
    }
    outcome.script = script;
    return outcome;
}

constexpr int kRuns = 4;

// Executes the bytes of Script directly, kRuns times.
std::vector<Outcome> Walked(TMathParser& parser, TByteDynArray script) {
    std::vector<Outcome> outcomes;
    for (int run = 0; run < kRuns; ++run) {
        outcomes.push_back(Capture([&] { return parser.ExecuteScript(script); }, script));
    }
    return outcomes;
}

// Executes Script as the parser's own, kRuns times: walked first, then as steps.
std::vector<Outcome> AsOwnScript(TMathParser& parser, TByteDynArray script) {
    parser.SetScript(std::move(script));
    std::vector<Outcome> outcomes;
    for (int run = 0; run < kRuns; ++run) {
        outcomes.push_back(Capture([&] { return parser.ExecuteScript(); }, parser.Script()));
    }
    return outcomes;
}

void ExpectSameRuns(TMathParser& parser, const TByteDynArray& script, const std::string& what) {
    const std::vector<Outcome> walked = Walked(parser, script);
    const std::vector<Outcome> own = AsOwnScript(parser, script);
    for (int run = 0; run < kRuns; ++run) {
        EXPECT_EQ(own[run].result, walked[run].result) << what << ", run " << run;
        EXPECT_EQ(own[run].script, walked[run].script) << what << ", run " << run;
    }
}

TEST(ScriptProgram, EveryKindOfItemRunsAsTheWalkDoes) {
    TMathParser parser;
    std::int32_t unhandled = -1;
    parser.RegisterFunction(unhandled, "unhandled", false, false, false, 0);
    std::set<StepCode> unseen;
    for (int code = 0; code <= static_cast<int>(StepCode::End); ++code) {
        unseen.insert(static_cast<StepCode>(code));
    }
    for (const std::string_view text : {
             "1000",
             "2+3*4",
             "-(1+2)*3",
             "-((1.5+2.25)*(3-0.5)/(4+1)-((2*3)/(1+1)))*(2-7)",
             "()",
             "7/0 - 0/0",
             "-0",
             "'abc'",
             "5+'abc'",
             "pi 'abc' - 2",
             "not 5 + (5 and 3) - (5 or 3) + (5 xor 3) + (1 shl 63) + ((-1) shr 60)",
             "byte 300 + double 2*3",
             "sin cos 1 - sin cos (1+2)",
             "2*sin (1+2) - 3^2!",
             "max[1; max[2; (3)]] - min[-(1+2); -sin 1; 3]",
             "max[-sin 1; -2] + sum[-(2); -sin cos 1; 'x'; +3]",
             "(5)+('a') - (('b')) + 5-'abc'",
             "(1-2) + (1-(2)) + (3-(4)*5) + (2*(3)) + ((1)) + (1)*2",
             "sum[1;(2*(3));'x'] + mean[-2; -(4)]",
             "poly[2; 1; (2+1); 3] * max[(1); sum[(2); 3]]",
             "ln 0 + tan(pi/2) + arcsin 2 - 0 sqrt 4",
             "2 sqrt 9 + 3 div 0",
             "21!",
             "max[]",
             "power[2]",
             "2 + unhandled",
             "max[1; unhandled]",
         }) {
        SCOPED_TRACE(text);
        TByteDynArray script = Compiled(parser, text);
        ExpectSameRuns(parser, script, std::string(text));
        const std::optional<ScriptProgram> program = TranslateScript(script, parser.Functions());
        ASSERT_TRUE(program);
        for (const ProgramStep& step : program->Steps) {
            unseen.erase(step.Code);
        }
    }
    EXPECT_TRUE(unseen.empty()) << "the texts leave kinds of steps untried";
}

TEST(ScriptProgram, MalformedScriptsRunAsTheWalkDoes) {
    TMathParser parser;
    for (const std::string_view text : {"-(1+2)*3", "max[(1);sin 2] + 'ab' - (3)!"}) {
        const TByteDynArray script = Compiled(parser, text);
        for (std::size_t length = 0; length < script.size(); ++length) {
            ExpectSameRuns(parser, TByteDynArray(script.begin(), script.begin() + length),
                           std::string(text) + " cut to " + std::to_string(length));
        }
        for (std::size_t offset = 0; offset < script.size(); ++offset) {
            for (const std::uint8_t value : {0x00, 0x01, 0x03, 0x04, 0x0C, 0x10, 0xFF}) {
                TByteDynArray changed = script;
                changed[offset] = value;
                ExpectSameRuns(parser, changed,
                               std::string(text) + " with byte " + std::to_string(offset) + " = " +
                                   std::to_string(value));
            }
        }
    }
}

// A table entry that names a term header instead of a bracket: the walk stores the bracket's
// value over the header and then reads the changed header. Steps translated from the bytes
// before the store would not see the change, so there are none for such a script.
TEST(ScriptProgram, AStoreThatChangesWhatTheWalkReadsIsRunAsBytes) {
    TMathParser parser;
    // «(1)+shortint 2»: the second term's TypeIndex (shortint, 0) and its number item's code
    // (0) read as the Size and NestedCount of an empty script.
    TByteDynArray script = Compiled(parser, "(1)+shortint 2");
    ASSERT_EQ(parser.IndexOfType("shortint"), 0);
    EXPECT_TRUE(TranslateScript(script, parser.Functions()));
    const auto secondTerm =
        static_cast<std::int32_t>(script.size() - kTermHeaderSize - kNumberItemSize);
    std::memcpy(script.data() + kScriptHeaderSize, &secondTerm, sizeof secondTerm);
    EXPECT_FALSE(TranslateScript(script, parser.Functions()));
    const std::vector<Outcome> walked = Walked(parser, script);
    ASSERT_NE(walked[0].result, std::to_string(BitCast<std::uint64_t>(3.0)))
        << "the store no longer changes the second term";
    ExpectSameRuns(parser, script, "a table entry at a term header");
}

// One term of a script: its header, then Items.
TByteDynArray Term(const TByteDynArray& Items, bool Negative = false) {
    TByteDynArray term(kTermHeaderSize, 0);
    term.insert(term.end(), Items.begin(), Items.end());
    PutInt32(term, 0, static_cast<std::int32_t>(term.size()));
    PutInt32(term, kTermNegativeOffset, Negative ? -1 : 0);
    return term;
}

TByteDynArray Concatenated(std::initializer_list<TByteDynArray> Parts) {
    TByteDynArray all;
    for (const TByteDynArray& part : Parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// The compiler puts every call inside a parameter list into a bracket; a list that holds the
// calls themselves gives each 0 before it, not the value of the term outside, and negates
// the values of negative terms.
TEST(ScriptProgram, CallsStandingInAListRunAsTheWalkDoes) {
    TMathParser parser;
    const auto item = [](auto write, auto value) {
        TByteDynArray bytes;
        write(bytes, value);
        return bytes;
    };
    const TByteDynArray one = item(WriteNumberItem, 1.0);
    // 5 + sum[-(* 1); -(sin 1); 2]
    const TByteDynArray list = AssembleScript(
        Concatenated(
            {Term(Concatenated({item(WriteFunctionItem, parser.MultiplyIndex()), one}), true),
             Term(Concatenated({item(WriteFunctionItem, parser.SinIndex()), one}), true),
             Term(item(WriteNumberItem, 2.0))}),
        {});
    const TByteDynArray script =
        AssembleScript(Concatenated({Term(item(WriteNumberItem, 5.0)),
                                     Term(Concatenated({item(WriteFunctionItem, parser.SumIndex()),
                                                        item(WriteParameterItem, list)}))}),
                       {});
    EXPECT_EQ(Walked(parser, script)[0].result,
              std::to_string(BitCast<std::uint64_t>(5 + (-0.0 - std::sin(1.0) + 2))));
    ExpectSameRuns(parser, script, "5 + sum[-(* 1); -(sin 1); 2]");
}

TEST(ScriptProgram, ANewScriptIsRunAndNotTheStepsOfTheOldOne) {
    TMathParser parser;
    parser.StringToScript("2*3");
    parser.ExecuteScript();
    EXPECT_EQ(parser.ExecuteScript(), 6);
    parser.StringToScript("4*5");
    EXPECT_EQ(parser.ExecuteScript(), 20);
    EXPECT_EQ(parser.ExecuteScript(), 20);
    parser.SetText("(1+2)*(3+4)");
    parser.StringToScript();
    EXPECT_EQ(parser.ExecuteScript(), 21);
    EXPECT_EQ(parser.ExecuteScript(), 21);
    parser.OptimizeScript();
    EXPECT_TRUE(parser.OptimalScript(parser.Script()));
    EXPECT_EQ(parser.ExecuteScript(), 21);
    parser.SetScript(Compiled(parser, "7-1"));
    EXPECT_EQ(parser.ExecuteScript(), 6);
    EXPECT_EQ(parser.ExecuteScript(), 6);
}

TEST(ScriptProgram, AChangedFunctionTableIsReadAgain) {
    TMathParser parser;
    parser.StringToScript("2*3 + sin 0");
    parser.ExecuteScript();
    EXPECT_EQ(parser.ExecuteScript(), 6);
    // The script keeps its positions; after the sort they name other functions.
    std::int32_t first = -1;
    parser.RegisterFunction(first, "a_name_longer_than_any_other", false, false, true, 0);
    parser.SortFunctions();
    ASSERT_EQ(first, 0);
    TByteDynArray stale = parser.Script();
    const Outcome walked = Capture([&] { return parser.ExecuteScript(stale); }, stale);
    const Outcome own = Capture([&] { return parser.ExecuteScript(); }, parser.Script());
    EXPECT_EQ(own, walked);
}

TEST(ScriptProgram, AHandlerAssignedLaterSeesEveryCall) {
    TMathParser parser;
    parser.StringToScript("2*3*4");
    parser.ExecuteScript();
    parser.ExecuteScript();
    int calls = 0;
    parser.SetOnFunction([&](std::int32_t, std::int32_t, double&, double, double,
                             const TParameters&, bool&) { ++calls; });
    EXPECT_EQ(parser.ExecuteScript(), 24);
    EXPECT_EQ(calls, 2);
    parser.SetOnFunction(nullptr);
    EXPECT_EQ(parser.ExecuteScript(), 24);
    EXPECT_EQ(calls, 2);
}

TEST(ScriptProgram, ASubclassKeepsItsOwnDefaultFunction) {
    class ZeroProducts : public TMathParser {
    public:
        void DefaultFunction(std::int32_t Index, double& Value, double LValue, double RValue,
                             const TParameters& Parameters, bool& Done) override {
            if (Index == MultiplyIndex()) {
                Value = 0;
                Done = true;
                return;
            }
            TMathParser::DefaultFunction(Index, Value, LValue, RValue, Parameters, Done);
        }
    };
    ZeroProducts parser;
    parser.StringToScript("1+2*3");
    for (int run = 0; run < kRuns; ++run) {
        EXPECT_EQ(parser.ExecuteScript(), 1) << "run " << run;
    }
}

TEST(ScriptProgram, AnErrorLeavesTheNextRunsIntact) {
    TMathParser parser;
    parser.StringToScript("max[(1); sum[(2); 3]] + 21!");
    for (int run = 0; run < kRuns; ++run) {
        EXPECT_THROW(parser.ExecuteScript(), Exception) << "run " << run;
    }
    parser.StringToScript("max[(1); sum[(2); 3]] - mean[(4); 6]");
    for (int run = 0; run < kRuns; ++run) {
        EXPECT_EQ(parser.ExecuteScript(), 0) << "run " << run;
    }
}

} // namespace
} // namespace flowsizer
