/*
 * Runs the eval subcommand. Each expression, taken from the arguments or from standard-input
 * lines, goes through one Evaluator whose single engine state keeps settings, the previous answer
 * and memory from one expression to the next. Each result is written as its display text, or as a
 * JSON object holding the engine's texts and the result read back as a number. A failure sets a
 * flag that makes the exit status 1 without stopping the expressions that follow.
 */
#include "cli/evalcommand.h"

#include "cli/command.h"
#include "cli/jsonformat.h"
#include "expr/engine.h"
#include "text/cp1252.h"
#include "text/numbers.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <iostream>
#include <memory>

namespace cli {

namespace {

// The number a result text shows, read back: digit-group blanks dropped and a decimal comma read as a point
// (after "#comma"); none when the text is no number (an equation's roots, a message).
nlohmann::ordered_json resultValue(const std::string& result)
{
    // For example, "1 234,5" becomes "1234.5" and gives 1234.5, while "1,234.5" becomes "1.234.5";
    // there the parse stops before the end and the result is null.
    std::string plain;
    for (char ch : result) {
        if (ch != ' ')
            plain += ch == ',' ? '.' : ch;
    }
    std::size_t consumed = 0;
    const double value = text::parseDecimal(plain, &consumed);
    // Empty text, text with anything left after the number (such as "x=2"), and infinities or NaN
    // all give JSON null.
    if (plain.empty() || consumed != plain.size() || !std::isfinite(value))
        return nullptr;
    return value;
}

class Evaluator {
public:
    // Set up as the main window sets up its input line.
    Evaluator(bool json, std::ostream& out, std::ostream& err) : m_json(json), m_out(out), m_err(err)
    {
        // These two settings are only starting values; after this, the state carries any change an
        // expression makes on to the next one.
        m_state.tokenStyle = 1;
        m_state.digits = 2;
    }

    // `number` counts the expressions from 1: lines of the input when `fromInput`, else arguments.
    void evaluate(const std::string& utf8, int number, bool fromInput)
    {
        // The engine works in Windows-1252, so each UTF-8 expression is converted first, and every
        // text read back is converted the other way.
        m_state.input = text::fromUtf8(utf8);
        const expr::Evaluation evaluation = expr::EvaluateInput(m_state);
        const int code = evaluation.code();
        // m_failed stays set once any expression fails, so the status covers the whole run.
        if (evaluation.failed())
            m_failed = true;
        if (m_json) {
            nlohmann::ordered_json j = formatObject("brevant-eval");
            if (fromInput)
                j["line"] = number;
            j["code"] = code;
            j["input"] = text::toUtf8(m_state.input);
            j["work"] = text::toUtf8(m_state.work);
            j["result"] = text::toUtf8(m_state.result);
            j["display"] = text::toUtf8(m_state.display);
            // A failed expression gets null as its value, and its message, taken from the result
            // text, as its error.
            j["value"] = evaluation.failed() ? nlohmann::ordered_json() : resultValue(m_state.result);
            if (evaluation.failed())
                j["error"] = text::toUtf8(m_state.result);
            m_out << j.dump() << '\n';
            return;
        }
        // Plain mode writes the display text even on failure, which keeps exactly one output line
        // per expression.
        m_out << text::toUtf8(m_state.display) << '\n';
        if (evaluation.failed())
            m_err << "brevant-calc: " << (fromInput ? "line " : "argument ") << number << ": " << utf8 << ": "
                  << text::toUtf8(m_state.result) << '\n';
    }

    int status() const { return m_failed ? 1 : 0; }

private:
    bool m_json;
    std::ostream& m_out;
    std::ostream& m_err;
    expr::EngineState m_state;
    bool m_failed = false;
};

} // namespace

int evaluateExpressions(const std::vector<std::string>& expressions, bool json, std::ostream& out, std::ostream& err)
{
    Evaluator evaluator(json, out, err);
    for (std::size_t i = 0; i < expressions.size(); ++i)
        evaluator.evaluate(expressions[i], static_cast<int>(i) + 1, false);
    return evaluator.status();
}

int evaluateLines(std::istream& in, bool json, std::ostream& out, std::ostream& err)
{
    Evaluator evaluator(json, out, err);
    std::string line;
    // Empty lines are still evaluated and counted, so line numbers match the input. A trailing CR
    // from CRLF input is removed first.
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        evaluator.evaluate(line, number, true);
    }
    return evaluator.status();
}

Command addEvalCommand(CLI::App& app)
{
    auto* parser = app.add_subcommand(
        "eval", "Evaluate expressions and formulas (one per argument, or one per line of standard input) through one "
                "engine state, as the input line does; exit status 1 when any ended in an error");
    // The options bind to shared storage that the run lambda owns after this function returns.
    // With no EXPR arguments, the expressions are read from standard input.
    auto expressions = std::make_shared<std::vector<std::string>>();
    auto json = std::make_shared<bool>(false);
    parser->add_option("EXPR", *expressions, "Expressions; none: read standard input");
    parser->add_flag("--json", *json,
                     "One JSON object per expression: line (from standard input), code, input, work, result, "
                     "display, value (the result as a number), error");
    return {parser, [expressions, json] {
                const int status = expressions->empty()
                                       ? evaluateLines(std::cin, *json, std::cout, std::cerr)
                                       : evaluateExpressions(*expressions, *json, std::cout, std::cerr);
                // A failed standard output overrides the evaluation status with 1.
                return std::cout ? status : 1;
            }};
}

} // namespace cli
