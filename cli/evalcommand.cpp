#include "cli/evalcommand.h"

#include "cli/command.h"
#include "expr/engine.h"
#include "text/cp1252.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <memory>

namespace cli {

namespace {

class Evaluator {
public:
    // Set up as the main window sets up its input line.
    Evaluator()
    {
        m_state.tokenStyle = 1;
        m_state.digits = 2;
    }

    void evaluate(const std::string& utf8, bool json, std::ostream& out)
    {
        m_state.input = text::fromUtf8(utf8);
        const int code = expr::EvaluateInput(m_state).code();
        if (code == -1)
            m_failed = true;
        if (json) {
            nlohmann::ordered_json j;
            j["code"] = code;
            j["input"] = text::toUtf8(m_state.input);
            j["work"] = text::toUtf8(m_state.work);
            j["result"] = text::toUtf8(m_state.result);
            j["display"] = text::toUtf8(m_state.display);
            out << j.dump() << '\n';
        } else {
            out << text::toUtf8(m_state.display) << '\n';
        }
    }

    int status() const { return m_failed ? 1 : 0; }

private:
    expr::EngineState m_state;
    bool m_failed = false;
};

} // namespace

int evaluateExpressions(const std::vector<std::string>& expressions, bool json, std::ostream& out)
{
    Evaluator evaluator;
    for (const auto& expression : expressions)
        evaluator.evaluate(expression, json, out);
    return evaluator.status();
}

int evaluateLines(std::istream& in, bool json, std::ostream& out)
{
    Evaluator evaluator;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        evaluator.evaluate(line, json, out);
    }
    return evaluator.status();
}

Command addEvalCommand(CLI::App& app)
{
    auto* parser = app.add_subcommand(
        "eval", "Evaluate expressions and formulas (one per argument, or one per line of standard input) through one "
                "engine state, as the input line does; exit status 1 when any ended in an error");
    auto expressions = std::make_shared<std::vector<std::string>>();
    auto json = std::make_shared<bool>(false);
    parser->add_option("EXPR", *expressions, "Expressions; none: read standard input");
    parser->add_flag("--json", *json, "One JSON object per expression: code, input, work, result, display");
    return {parser, [expressions, json] {
                const int status = expressions->empty() ? evaluateLines(std::cin, *json, std::cout)
                                                        : evaluateExpressions(*expressions, *json, std::cout);
                return std::cout ? status : 1;
            }};
}

} // namespace cli
