// libFuzzer target: every input is an expression that goes through compile, execute, execute
// again, optimise, optimise again, execute. Both executions of a script must agree, the
// optimised value must agree with the compiled one (two NaNs agree), an error must come out
// of both or of neither, and optimising twice must change nothing. Without random draws, the
// compiled script run as an evaluator's own script, whose second and later runs are
// translated steps, must give the bits, the error and the bytes that walking it gives.
#include "parser/MathParser.h"
#include "parser/ScriptItems.h"
#include "parser/ScriptJoin.h"
#include "platform/DecimalSeparators.h"
#include "platform/Errors.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace flowsizer {
namespace {

// A value, or the message of the error raised instead.
struct Outcome {
    std::optional<double> value;
    std::string error;
};

[[noreturn]] void Fail(std::string_view text, const char* what) {
    std::fprintf(stderr, "%s for the expression:\n%.*s\n", what, static_cast<int>(text.size()),
                 text.data());
    std::abort();
}

bool Agree(const Outcome& a, const Outcome& b) {
    if (!a.value || !b.value) {
        return !a.value && !b.value;
    }
    return *a.value == *b.value || (std::isnan(*a.value) && std::isnan(*b.value));
}

// The value that Run returns, or the message of what it raises.
template <class Run> Outcome Capture(Run&& run) {
    try {
        return {run(), {}};
    } catch (const Exception& e) {
        return {std::nullopt, e.what()};
    }
}

Outcome Execute(TParser& parser, TByteDynArray& script) {
    return Capture([&] { return parser.ExecuteScript(script); });
}

// How often the random functions were called for one input.
struct RandomCalls {
    int draws = 0; // of "random", which the optimiser does not fold
    int all = 0;
};

// The random functions give fixed values, so that the optimiser's folds and the executor
// see the same numbers; their calls are counted.
void MakeRandomFunctionsFixed(TMathParser& parser, RandomCalls& calls) {
    parser.SetOnFunction([&parser, &calls](std::int32_t function, std::int32_t, double& value,
                                           double, double, const TParameters& parameters,
                                           bool& done) {
        if (function == parser.RandomIndex()) {
            ++calls.draws;
            ++calls.all;
            value = 0;
            done = true;
        } else if (function == parser.RandGIndex() || function == parser.RandomRangeIndex() ||
                   function == parser.RandomFromIndex()) {
            ++calls.all;
            value = parameters.empty() ? 0 : parameters.front().Value;
            done = true;
        }
    });
}

// One evaluator for the whole run, as the window keeps one: its tables stay as they are and
// nothing else survives an input.
TMathParser& Parser(RandomCalls& calls) {
    static TMathParser parser;
    static const bool fixed = (MakeRandomFunctionsFixed(parser, calls), true);
    (void)fixed;
    return parser;
}

// An evaluator without a handler, so that its own script runs as steps.
TMathParser& StepsParser() {
    static TMathParser parser;
    return parser;
}

// An input that starts with a byte below 8 sets the mode with it: bit 0 makes the decimal
// separator a comma, bit 1 turns the zero-divide guards off.
std::string_view TakeMode(std::string_view text, TMathParser& parser) {
    const bool mode = !text.empty() && static_cast<unsigned char>(text.front()) < 8;
    const unsigned bits = mode ? static_cast<unsigned char>(text.front()) : 0;
    SetUserDecimalSeparator((bits & 1) != 0 ? ',' : '.');
    const TExceptionTypes types =
        (bits & 2) != 0 ? TExceptionTypes{} : TExceptionTypes{etZeroDivide};
    parser.SetExceptionTypes(types);
    StepsParser().SetExceptionTypes(types);
    return mode ? text.substr(1) : text;
}

// The bits of a value, or the message of the error raised instead. Every NaN is one: when
// both operands of an operator are NaNs, the processor keeps the one it reads first, and the
// steps may read them in another order than the walk; nothing shows a NaN's sign or payload.
std::string Bits(const Outcome& outcome) {
    if (!outcome.value) {
        return outcome.error;
    }
    return std::isnan(*outcome.value)
               ? "NaN"
               : std::to_string(std::bit_cast<std::uint64_t>(*outcome.value));
}

// Every NaN that a script and its brackets keep as their last value made one, for the reason
// Bits gives.
void MakeCachedNaNsOne(const ScriptView& script) {
    if (std::isnan(CachedValue(script))) {
        StoreCachedValue(script, std::numeric_limits<double>::quiet_NaN());
    }
    ForEachItem(script, [](const TermView&, const ItemView& item) {
        if (item.Code == icExpression || item.Code == icParameters) {
            MakeCachedNaNsOne(item.Nested);
        }
    });
}

bool SameScripts(TByteDynArray a, TByteDynArray b) {
    MakeCachedNaNsOne(ViewScript(a));
    MakeCachedNaNsOne(ViewScript(b));
    return a == b;
}

void CheckOwnScriptRuns(std::string_view text, const TByteDynArray& compiled) {
    TMathParser& parser = StepsParser();
    TByteDynArray walked = compiled;
    parser.SetScript(compiled);
    for (int run = 0; run < 3; ++run) {
        const std::string expected = Bits(Execute(parser, walked));
        const Outcome own = Capture([&] { return parser.ExecuteScript(); });
        if (Bits(own) != expected || !SameScripts(parser.Script(), walked)) {
            Fail(text, "running the own script disagrees with walking it");
        }
    }
}

// The optimiser adds up the constant terms of an expression and writes their sum after the
// terms that it keeps, so an expression, at any depth, that keeps other terms beside that sum
// may add in another order. A parameter list keeps its terms as they are.
bool AddsInAnotherOrder(const ScriptView& script, bool list) {
    std::size_t terms = 0;
    std::size_t last = 0;
    bool nested = false;
    ForEachItem(script, [&](const TermView& term, const ItemView& item) {
        if (term.First(item.Offset)) {
            ++terms;
            last = term.Offset;
        }
        if (item.Code == icExpression || item.Code == icParameters) {
            nested = AddsInAnotherOrder(item.Nested, item.Code == icParameters) || nested;
        }
    });
    return nested || (!list && terms > 1 && IsConstantTerm(script.Bytes.subspan(last)));
}

void Check(std::string_view input) {
    static RandomCalls randomCalls;
    TMathParser& parser = Parser(randomCalls);
    randomCalls = {};
    const std::string_view text = TakeMode(input, parser);
    TByteDynArray script;
    try {
        parser.StringToScript(text, script);
    } catch (const Exception&) {
        return;
    }
    const TByteDynArray original = script;
    const Outcome compiled = Execute(parser, script);
    if (!Agree(compiled, Execute(parser, script))) {
        Fail(text, "a second execution disagrees");
    }
    // Without a handler the random functions draw numbers that no other run repeats.
    if (randomCalls.all == 0) {
        CheckOwnScriptRuns(text, original);
    }
    TByteDynArray optimal;
    Outcome optimised;
    bool keepsTerms = false;
    try {
        parser.OptimizeScript(script, optimal);
        // Before the execution that fills in the values of the brackets.
        TByteDynArray twice = optimal;
        parser.OptimizeScript(twice);
        if (twice != optimal) {
            Fail(text, "a second optimisation changes the script");
        }
        keepsTerms = AddsInAnotherOrder(ViewScript(optimal), false);
        optimised = Execute(parser, optimal);
    } catch (const Exception& e) {
        optimised = {std::nullopt, e.what()};
    }
    const bool bothFailed = !compiled.value && !optimised.value;
    // Sums with a draw, or with other terms that stay, may add their terms in another order.
    const bool reordered = randomCalls.draws > 0 || keepsTerms;
    if (!bothFailed && !(reordered && compiled.value && optimised.value) &&
        !Agree(compiled, optimised)) {
        Fail(text, "the optimised script disagrees");
    }
}

} // namespace
} // namespace flowsizer

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    flowsizer::Check({reinterpret_cast<const char*>(data), size});
    return 0;
}
