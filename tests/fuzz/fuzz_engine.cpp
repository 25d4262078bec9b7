// Fuzz target of the expression engine: the input's lines go one after another through one engine state
// (settings, the previous answer and the memory carry over), each either as a line of the calculator or as
// the main window's formula line (the formula-mass path).
//
// Input: the first byte chooses the path of each line: bit (i mod 8) set sends line i through the
// formula-mass request, with the hydrate water joined when line i is even; the other bytes are the lines,
// split at '\n'.
#include "expr/engine.h"
#include "expr/formulamass.h"
#include "tests/fuzz/checks.h"
#include "tests/fuzz/targets.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr int kMaxLines = 64;

void checkTexts(const expr::EngineState& state, std::string_view line)
{
    const struct {
        const char* name;
        const std::string& text;
        std::size_t limit;
    } fields[] = {
        {"input", state.input, expr::kMaxInputLength},    {"work", state.work, expr::kMaxWorkLength},
        {"result", state.result, expr::kMaxResultLength}, {"display", state.display, expr::kMaxDisplayLength},
        {"memory", state.memory, expr::kMaxMemoryLength},
    };
    for (const auto& field : fields) {
        fuzz::require(field.text.size() <= field.limit, std::string("engine text longer than its field: ") + field.name,
                      line);
        fuzz::require(field.text.find('\0') == std::string::npos,
                      std::string("engine text holds a NUL byte: ") + field.name, line);
    }
    fuzz::require(!fuzz::hasNonFiniteNumber(state.result), "engine result not finite", line);
    fuzz::require(!fuzz::hasNonFiniteNumber(state.display), "engine display not finite", line);
}

void evaluateLine(expr::EngineState& state, std::string_view line)
{
    state.input.assign(line);
    const expr::Evaluation evaluation = expr::EvaluateInput(state);
    // A failure names its error and shows its message; anything else leaves no error behind.
    fuzz::require(evaluation.failed() == (evaluation.error != expr::Error::None), "engine outcome and error disagree",
                  line);
    if (evaluation.failed())
        fuzz::require(!state.result.empty() && state.result == state.display, "engine error without its message", line);
    checkTexts(state, line);
}

void requestFormulaMass(expr::EngineState& state, std::string_view line, bool joinHydrateWater)
{
    const expr::FormulaMass mass = expr::RequestFormulaMass(state, line, joinHydrateWater);
    checkTexts(state, line);
    if (mass.tooLong)
        return;
    fuzz::require(mass.prepared.size() <= 29, "formula line read beyond 29 characters", line);
    fuzz::require(mass.prepared.find('-') == std::string::npos, "formula line keeps a '-'", line);
    fuzz::require(std::isfinite(mass.lookupKey), "formula lookup key not finite", line);
    fuzz::require(std::isfinite(mass.molarMass), "molar mass not finite", line);
}

} // namespace

void fuzz::runEngine(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return;
    const unsigned paths = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    expr::EngineState state;
    std::size_t start = 0;
    for (int i = 0; i < kMaxLines && start <= text.size(); ++i) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        if (paths & (1u << (i % 8)))
            requestFormulaMass(state, line, i % 2 == 0);
        else
            evaluateLine(state, line);
        start = end + 1;
    }
}
