// Throughput of the expression engine: the molar mass of the 176 table formulas through the input line's path,
// and lines of 10, 100 and 500 bytes through EvaluateInput as `brevant-calc eval` drives it. Never run as tests.
//
//   build/bench/engine_bench                 Google Benchmark; "us/formula" and "us/line" are the figures
//   build/bench/engine_bench --formulas      the 176 formulas and their molar masses, for the peer script
//   build/bench/engine_bench --lines N       the eval line of N bytes, for timing brevant-calc eval
#include "data/builtintable.h"
#include "expr/engine.h"
#include "expr/enginestate.h"
#include "expr/formulamass.h"
#include "text/numbers.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> tableFormulas()
{
    std::vector<std::string> formulas;
    for (const auto& row : data::builtInCompounds())
        formulas.emplace_back(row.formula.view());
    return formulas;
}

// A line of exactly `bytes` characters that the engine evaluates without error: up to 100 bytes numbers and
// formulas (the formula path), longer ones numbers and functions (function names of four letters or more, so that
// tokens do not grow the line; a 500-byte line of formulas would outgrow the work text with atomic weights).
std::string evalLine(std::size_t bytes)
{
    const std::vector<std::string> terms =
        bytes <= 100 ? std::vector<std::string>{"NaCl/2", "2.5*(3-1)", "H2O*2", "CuSO4", "1e3/7", "(1+2)^2", "5!"}
                     : std::vector<std::string>{"sqrt(16)",  "2.5*(3+1)", "atan(1)",   "sqrt(2)^2", "5!",
                                                "asin(0.5)", "(1+2)^2",   "cosh(0)*3", "2^10/8"};
    std::string line;
    for (std::size_t k = 0;; ++k) {
        const std::string& term = terms[k % terms.size()];
        const std::size_t joined = line.size() + (line.empty() ? 0 : 1) + term.size();
        if (joined + 2 > bytes)
            break;
        if (!line.empty())
            line += '+';
        line += term;
    }
    // Padded with a number so that every size is exact.
    if (!line.empty())
        line += '+';
    line.append(bytes - line.size(), '1');
    return line;
}

// A result text that is a number, whatever EvaluateInput returns.
bool isNumber(const std::string& text)
{
    std::size_t consumed = 0;
    text::parseDecimal(text, &consumed);
    return consumed > 0;
}

void FormulaMassTable(benchmark::State& state)
{
    const auto formulas = tableFormulas();
    expr::EngineState engine;
    engine.tokenStyle = 1;
    engine.digits = 2;
    for (const auto& formula : formulas) {
        if (expr::RequestFormulaMass(engine, formula).molarMass <= 0) {
            state.SkipWithError(("no mass for " + formula).c_str());
            return;
        }
    }
    for (auto _ : state) {
        for (const auto& formula : formulas) {
            auto mass = expr::RequestFormulaMass(engine, formula);
            benchmark::DoNotOptimize(mass);
        }
    }
    const auto count = static_cast<double>(formulas.size());
    state.counters["us/formula"] =
        benchmark::Counter(count * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(FormulaMassTable);

void EvalLine(benchmark::State& state)
{
    const std::string line = evalLine(static_cast<std::size_t>(state.range(0)));
    expr::EngineState engine;
    engine.tokenStyle = 1;
    engine.digits = 2;
    engine.input = line;
    expr::EvaluateInput(engine);
    if (!isNumber(engine.result)) {
        state.SkipWithError(("no value for " + line + ": " + engine.result).c_str());
        return;
    }
    for (auto _ : state) {
        engine.input = line;
        benchmark::DoNotOptimize(expr::EvaluateInput(engine));
    }
    state.counters["us/line"] =
        benchmark::Counter(1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["lines/s"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(EvalLine)->Arg(10)->Arg(100)->Arg(500);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--formulas") == 0) {
        expr::EngineState engine;
        for (const auto& formula : tableFormulas())
            std::printf("%s\t%s\n", formula.c_str(), expr::RequestFormulaMass(engine, formula).result.c_str());
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--lines") == 0) {
        std::printf("%s\n", evalLine(static_cast<std::size_t>(std::atoi(argv[2]))).c_str());
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
