// Prints what the number texts and the evaluator give, for comparing the native build with
// the WebAssembly one line by line: first the texts of doubles drawn from a fixed sequence,
// then each expression file given (the fuzzer's inputs) with its value, its texts and the
// display rounding's result or error.
#include "parser/MathParser.h"
#include "platform/BitCast.h"
#include "platform/DecimalSeparators.h"
#include "platform/Errors.h"
#include "platform/FloatingPoint.h"
#include "platform/NumberChars.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>

namespace flowsizer {
namespace {

// Every kind of double: any bit pattern, quotients of small integers, decimals of a few
// digits, integers past 2^53 and numbers near the edges of the exponent range.
double Drawn(std::mt19937_64& random, int kind) {
    const std::uint64_t bits = random();
    switch (kind) {
    case 0:
        return BitCast<double>(bits);
    case 1:
        return static_cast<double>(bits % 100000) / static_cast<double>(1 + random() % 1000);
    case 2:
        return static_cast<double>(static_cast<std::int64_t>(bits >> 20)) * 1e-7;
    default:
        return std::ldexp(static_cast<double>(bits >> 11),
                          static_cast<int>(random() % 2100) - 1100);
    }
}

void PrintNumberTexts(int count) {
    std::mt19937_64 random(27);
    for (int i = 0; i < count; ++i) {
        const double value = Drawn(random, i % 4);
        const std::string shortest = ShortestChars(value);
        double back = 0;
        const auto read = DoubleFromChars(shortest.data(), shortest.data() + shortest.size(), back);
        const bool same = read.error == std::errc() &&
                          (BitCast<std::uint64_t>(back) == BitCast<std::uint64_t>(value) ||
                           (std::isnan(back) && std::isnan(value)));
        std::cout << shortest << ' ' << ShortestScientificChars(value) << ' '
                  << (shortest.size() < 40 ? ShortestFixedChars(value) : "-") << ' '
                  << ScientificChars(value, i % 17) << ' ' << FormatGeneral(value) << ' '
                  << FormatGeneral(value, 7, 2) << ' ' << (same ? "=" : "!") << '\n';
    }
}

// The random functions draw from a generator seeded by the clock, through distributions that
// each standard library implements in its own way: their values differ from run to run.
bool DrawsAtRandom(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text.find("rand") != std::string::npos;
}

template <class Run> std::string Outcome(Run&& run) {
    try {
        return run();
    } catch (const Exception& error) {
        return std::string("error: ") + error.what();
    }
}

// As the fuzzer reads its inputs: a first byte below 8 sets the mode (bit 0 a comma as the
// decimal separator, bit 1 the zero-divide guards off).
void PrintExpression(TMathParser& parser, const std::string& name, std::string text) {
    const bool mode = !text.empty() && static_cast<unsigned char>(text.front()) < 8;
    const unsigned bits = mode ? static_cast<unsigned char>(text.front()) : 0;
    SetUserDecimalSeparator((bits & 1) != 0 ? ',' : '.');
    parser.SetExceptionTypes((bits & 2) != 0 ? TExceptionTypes{} : TExceptionTypes{etZeroDivide});
    if (mode) {
        text.erase(0, 1);
    }
    if (DrawsAtRandom(text)) {
        std::cout << name << " draws at random\n";
        return;
    }
    ClearFloatFaults();
    const std::string result = Outcome([&] {
        parser.StringToScript(text);
        const double value = parser.ExecuteScript();
        const std::string bits =
            std::isnan(value) ? "NaN" : std::to_string(BitCast<std::uint64_t>(value));
        return bits + ' ' + FormatGeneral(value) + ' ' +
               Outcome([&] { return FormatGeneral(RoundDecimals(value, 3)); });
    });
    std::cout << name << ' ' << result << '\n';
}

} // namespace
} // namespace flowsizer

int main(int argc, char** argv) {
    flowsizer::PrintNumberTexts(200000);
    flowsizer::TMathParser parser;
    for (int i = 1; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        const std::string path = argv[i];
        flowsizer::PrintExpression(parser, path.substr(path.find_last_of('/') + 1), text);
    }
    return 0;
}
