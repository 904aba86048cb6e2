// Scripts that do not hold what the compiler writes: the optimiser and the executor raise
// "Invalid script" (or compute something) and never read outside the array.
#include "Compiled.h"
#include "SmallStack.h"
#include "parser/MathParser.h"
#include "parser/ScriptFormat.h"
#include "parser/ScriptJoin.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace flowsizer {
namespace {

TByteDynArray Patched(TByteDynArray script, std::size_t offset, std::int32_t value) {
    std::memcpy(script.data() + offset, &value, sizeof value);
    return script;
}

// The message of what executing, respectively optimising, Script raises; empty when nothing.
std::string ExecuteError(TParser& parser, TByteDynArray script) {
    try {
        parser.ExecuteScript(script);
    } catch (const Exception& e) {
        return e.what();
    }
    return "";
}

std::string OptimizeError(TParser& parser, TByteDynArray script) {
    try {
        parser.OptimizeScript(script);
    } catch (const Exception& e) {
        return e.what();
    }
    return "";
}

TEST(MalformedScript, BrokenLayoutsAreInvalid) {
    TMathParser parser;
    // 2*3: header 16, term header at 16, items at 28 (2), 40 ("*"), 48 (3); Size 60.
    const TByteDynArray product = Compiled(parser, "2*3");
    // (1)+max[1;2]: the bracket's script at 36 and the parameter list after the "max" item.
    const TByteDynArray nested = Compiled(parser, "(1)+max[1;2]");
    // The optimiser rebuilds the NestedOffsets tables instead of reading them.
    constexpr bool kTableOnly = true;
    const struct {
        const char* what;
        TByteDynArray script;
        bool tableOnly = false;
    } cases[] = {
        {"empty", {}},
        {"truncated header", TByteDynArray(product.begin(), product.begin() + 15)},
        {"truncated", TByteDynArray(product.begin(), product.end() - 1)},
        {"size past the end", Patched(product, 8, 61)},
        {"negative size", Patched(product, 8, -1)},
        {"size inside the table", Patched(product, 12, 20)},
        {"item code 7", Patched(product, 28, 7)},
        {"function past the table", Patched(product, 44, 91)},
        {"negative function", Patched(product, 44, -1)},
        {"term longer than the script", Patched(product, 16, 1000)},
        {"operand is a text", Patched(product, 48, 2)},
        {"nested offset past the end", Patched(nested, 16, 1 << 20), kTableOnly},
        {"nested offset into the table", Patched(nested, 16, 4), kTableOnly},
        {"nested size past its parent", Patched(nested, 36 + 8, 5000)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExecuteError(parser, c.script), "Invalid script") << c.what;
        EXPECT_EQ(OptimizeError(parser, c.script), c.tableOnly ? "" : "Invalid script") << c.what;
    }
}

TEST(MalformedScript, AFunctionWithParametersNeedsItsList) {
    TMathParser parser;
    TByteDynArray script = Compiled(parser, "max[1;2]");
    // Turn the parameter-list item into a number item.
    script = Patched(script, 36, 0);
    EXPECT_EQ(ExecuteError(parser, script), "Invalid script");
    EXPECT_EQ(OptimizeError(parser, script), "Invalid script");
}

TEST(MalformedScript, AParameterListOnItsOwnIsSkippedButNotOptimised) {
    TMathParser parser;
    TByteDynArray script = Compiled(parser, "max[1;2]");
    // Turn the function item into a text item of no characters followed by the list.
    script = Patched(Patched(script, 28, 2), 32, 0);
    EXPECT_EQ(ExecuteError(parser, script), "");
    EXPECT_EQ(OptimizeError(parser, script), "Invalid script");
}

TEST(MalformedScript, EveryTruncationAndEveryByteChangeIsHandled) {
    TMathParser parser;
    for (const std::string_view text :
         {"-(1+2)*3", "max[(1);sin 2] + 'ab' - 3!", "sum[1;(2*(3));'x'] + random 2"}) {
        const TByteDynArray script = Compiled(parser, text);
        for (std::size_t length = 0; length < script.size(); ++length) {
            const TByteDynArray truncated(script.begin(), script.begin() + length);
            EXPECT_EQ(ExecuteError(parser, truncated), "Invalid script") << text << " " << length;
        }
        for (std::size_t offset = 0; offset < script.size(); ++offset) {
            for (const std::uint8_t value : {0x00, 0x01, 0x03, 0x04, 0x7F, 0x80, 0xFF}) {
                TByteDynArray changed = script;
                changed[offset] = value;
                ExecuteError(parser, changed);
                OptimizeError(parser, changed);
            }
        }
    }
}

// Depth brackets around "1", built directly rather than compiled.
TByteDynArray NestedScript(TParser& parser, std::size_t depth) {
    TByteDynArray script = Compiled(parser, "1");
    for (std::size_t i = 0; i < depth; ++i) {
        TByteDynArray term(kTermHeaderSize, 0);
        WriteNestedItem(term, script);
        PutInt32(term, 0, static_cast<std::int32_t>(term.size()));
        script = JoinScripts({term}, 0, false);
    }
    return script;
}

TEST(MalformedScript, NestingBeyondWhatTheCompilerWritesIsInvalid) {
    testing_support::RunOnSmallStack([] {
        TMathParser parser;
        TByteDynArray deepest = NestedScript(parser, kMaxScriptDepth - 1);
        EXPECT_EQ(parser.ExecuteScript(deepest), 1);
        parser.OptimizeScript(deepest);
        EXPECT_EQ(parser.ExecuteScript(deepest), 1);
        const TByteDynArray deeper = NestedScript(parser, kMaxScriptDepth);
        EXPECT_EQ(ExecuteError(parser, deeper), "Invalid script");
        EXPECT_EQ(OptimizeError(parser, deeper), "Invalid script");
        // As the evaluator's own script: walked, then translated and run as steps.
        parser.SetScript(NestedScript(parser, kMaxScriptDepth - 1));
        for (int run = 0; run < 3; ++run) {
            EXPECT_EQ(parser.ExecuteScript(), 1) << "run " << run;
        }
        parser.SetScript(deeper);
        for (int run = 0; run < 3; ++run) {
            EXPECT_THROW(parser.ExecuteScript(), EParseError) << "run " << run;
        }
    });
}

} // namespace
} // namespace flowsizer
