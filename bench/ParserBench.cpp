// The evaluator against muparser on the same expressions, and the cost of compiling long
// texts. Prints the ratios to the goals after the runs.
#include "parser/MathParser.h"
#include "platform/DecimalSeparators.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace flowsizer {
namespace {

struct Expression {
    std::string label;
    std::string ours;
    std::string muparser;
};

const std::string kNested = "((1.5+2.25)*(3-0.5)/(4+1)-((2*3)/(1+1))*(0.25+0.75))*((7-2)*(1.5+0.5)/"
                            "(2*(3+2)))+((9-4)*(2+3)/((1+4)*(2+3))-(6/(2+1)))*((1+1)*(2+2)/(4*2))+"
                            "(3.5-(1.25+0.25))*(8/(2*2))+(10/(4+1))-((1+2)*(3-1)/(2+4))+ 2";

const std::vector<Expression>& Expressions() {
    static const std::vector<Expression> expressions = {
        {"1000", "1000", "1000"},
        {"2*3+1", "2*3+1", "2*3+1"},
        {"1/3", "1/3", "1/3"},
        {"(1+2)*(3+4)", "(1+2)*(3+4)", "(1+2)*(3+4)"},
        {"2^10", "2^10", "2^10"},
        {"sin 0.5 + cos 0.5", "sin 0.5 + cos 0.5", "sin(0.5)+cos(0.5)"},
        {"max[1; max[2; 3]]", "max[1; max[2; 3]]", "max(1,max(2,3))"},
        {"200-character nested", kNested, kNested},
    };
    return expressions;
}

constexpr const char* kCompileExecute = "compile+execute/";
constexpr const char* kExecute = "execute/";
constexpr const char* kParseEval = "muparser parse+eval/";
constexpr const char* kEval = "muparser eval, optimiser off/";

void CompileExecute(benchmark::State& state, const std::string& text) {
    TMathParser parser;
    for (auto _ : state) {
        parser.StringToScript(text);
        benchmark::DoNotOptimize(parser.ExecuteScript());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void Execute(benchmark::State& state, const std::string& text) {
    TMathParser parser;
    parser.StringToScript(text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(parser.ExecuteScript());
    }
}

void ParseEval(benchmark::State& state, const std::string& text) {
    mu::Parser parser;
    for (auto _ : state) {
        parser.SetExpr(text);
        benchmark::DoNotOptimize(parser.Eval());
    }
}

void Eval(benchmark::State& state, const std::string& text) {
    mu::Parser parser;
    parser.EnableOptimizer(false);
    parser.SetExpr(text);
    parser.Eval();
    for (auto _ : state) {
        benchmark::DoNotOptimize(parser.Eval());
    }
}

// "1+2*3-4/5+(6-7)*8+..." cut to a whole number of pieces near Bytes.
std::string LongText(std::size_t bytes) {
    const std::string piece = "1+2*3-4/5+(6-7)*8+";
    std::string text;
    while (text.size() + piece.size() + 1 <= bytes) {
        text += piece;
    }
    return text + "1";
}

const std::vector<std::pair<std::string, std::size_t>> kLengths = {
    {"1 KiB", 1024}, {"10 KiB", 10 * 1024}, {"100 KiB", 100 * 1024}};

bool SameValues() {
    TMathParser ours;
    mu::Parser theirs;
    bool same = true;
    for (const Expression& e : Expressions()) {
        ours.StringToScript(e.ours);
        theirs.SetExpr(e.muparser);
        const double a = ours.ExecuteScript();
        const double b = theirs.Eval();
        if (a != b) {
            std::fprintf(stderr, "%s: %.17g here, %.17g in muparser\n", e.label.c_str(), a, b);
            same = false;
        }
    }
    return same;
}

void RegisterAll() {
    for (const Expression& e : Expressions()) {
        benchmark::RegisterBenchmark((kCompileExecute + e.label).c_str(), CompileExecute, e.ours);
        benchmark::RegisterBenchmark((kParseEval + e.label).c_str(), ParseEval, e.muparser);
        benchmark::RegisterBenchmark((kExecute + e.label).c_str(), Execute, e.ours);
        benchmark::RegisterBenchmark((kEval + e.label).c_str(), Eval, e.muparser);
    }
    for (const auto& [label, bytes] : kLengths) {
        benchmark::RegisterBenchmark((kCompileExecute + label).c_str(), CompileExecute,
                                     LongText(bytes))
            ->Unit(benchmark::kMicrosecond);
    }
}

// The console output, then the ratios of CPU times to the goals: compile+execute at most half
// of muparser's parse+eval, execute no slower than its eval without the optimiser. With
// repetitions the ratios are those of the medians; on a busy machine run
//   flowsizer_bench_parser --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") {
                continue;
            }
            nanoseconds_[run.run_name.str()] =
                run.cpu_accumulated_time * 1e9 / static_cast<double>(run.iterations);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-24s %28s %28s\n", "", "compile+execute/parse+eval", "execute/eval");
        for (const Expression& e : Expressions()) {
            std::printf("%-24s %28s %28s\n", e.label.c_str(),
                        Ratio(kCompileExecute, kParseEval, e.label, 0.5).c_str(),
                        Ratio(kExecute, kEval, e.label, 1.0).c_str());
        }
        std::printf("\ncompile+execute per byte:");
        for (const auto& [label, bytes] : kLengths) {
            const auto found = nanoseconds_.find(kCompileExecute + label);
            if (found != nanoseconds_.end()) {
                std::printf("  %s %.1f ns", label.c_str(),
                            found->second / static_cast<double>(LongText(bytes).size()));
            }
        }
        std::printf("\n");
    }

private:
    std::string Ratio(const char* ours, const char* theirs, const std::string& label,
                      double goal) const {
        const auto a = nanoseconds_.find(ours + label);
        const auto b = nanoseconds_.find(theirs + label);
        if (a == nanoseconds_.end() || b == nanoseconds_.end()) {
            return "-";
        }
        const double ratio = a->second / b->second;
        char text[64];
        std::snprintf(text, sizeof text, "%.2f (goal %.2f) %s", ratio, goal,
                      ratio <= goal ? "met" : "MISSED");
        return text;
    }

    std::map<std::string, double> nanoseconds_;
};

} // namespace
} // namespace flowsizer

int main(int argc, char** argv) {
    flowsizer::SetUserDecimalSeparator('.');
    if (!flowsizer::SameValues()) {
        return 1;
    }
    flowsizer::RegisterAll();
    benchmark::Initialize(&argc, argv);
    flowsizer::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
