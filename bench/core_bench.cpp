// Benchmarks of the work the program does on every keystroke and every Enter: never run as tests.
#include "expr/enginestate.h"
#include "expr/formulamass.h"
#include "form/formcontroller.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

std::tm fixedDate()
{
    std::tm date{};
    date.tm_year = 126;
    date.tm_mon = 11;
    date.tm_mday = 12;
    return date;
}

// The formula mass of a typed formula with brackets and hydrate water.
void formulaMass(benchmark::State& state)
{
    expr::EngineState engine;
    for (auto _ : state) {
        auto mass = expr::RequestFormulaMass(engine, "K4[Fe(CN)6]*3H2O");
        benchmark::DoNotOptimize(mass);
    }
}
BENCHMARK(formulaMass);

// Enter on the input line: evaluation, lookup, derived densities, calculation and the form's state.
void evaluateInputLine(benchmark::State& state)
{
    form::FormController controller(fixedDate);
    for (auto _ : state) {
        controller.typeText(form::Control::InputLine, "HCl");
        benchmark::DoNotOptimize(controller.evaluateInput());
    }
}
BENCHMARK(evaluateInputLine);

// One keystroke in the final volume with the report window shown: calculation and a whole new report.
void keystrokeWithReportShown(benchmark::State& state)
{
    form::FormController controller(fixedDate);
    controller.typeText(form::Control::InputLine, "CuSO4");
    controller.evaluateInput();
    controller.toggleReport();
    bool odd = false;
    for (auto _ : state) {
        odd = !odd;
        benchmark::DoNotOptimize(controller.typeText(form::Control::Volume0, odd ? "250" : "2500"));
    }
}
BENCHMARK(keystrokeWithReportShown);

} // namespace

BENCHMARK_MAIN();
