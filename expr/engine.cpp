#include "expr/engine.h"

#include "expr/chars.h"
#include "expr/evaluate.h"
#include "expr/preprocess.h"
#include "expr/stages.h"

#include <algorithm>
#include <climits>
#include <string_view>

namespace expr {

using chars::isDigit;
using detail::WorkText;

namespace {

// The number written from `from` on (sign and digits), saturated to the 32-bit range; 0 when there is none.
std::int32_t numberAt(std::string_view text, std::size_t from)
{
    std::size_t i = from;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), INT_MAX);
    return static_cast<std::int32_t>(negative ? -value : value);
}

Error changeMemory(EngineState& state, char operation)
{
    if ((operation != '+' && operation != '-') || state.memory.empty()) {
        state.memory = state.result.substr(0, kMaxMemoryLength);
        return Error::None;
    }
    WorkText memory;
    WorkText result;
    if (!detail::numberText(state.memory, memory))
        return Error::NoMemory;
    // An empty result joins as "5+" (or "5+-"), whose missing operand is a syntax error; a message is no number.
    if (state.result.empty())
        return Error::Syntax;
    if (!detail::numberText(state.result, result))
        return Error::PreviousAnswer;
    // Subtraction is addition of the negated result; "3+--5" would read the operand "--5" as 0.
    WorkText& sum = memory;
    sum.push_back('+');
    if (operation == '-' && result.front() != '-')
        sum.push_back('-');
    sum.append(operation == '-' && result.front() == '-' ? result.view().substr(1) : result.view());
    if (const Error error = detail::evaluateFlat(sum, state.angleMode); error != Error::None)
        return error;
    state.memory.assign(sum.view().substr(0, kMaxMemoryLength));
    return Error::None;
}

// The "#" commands. The letter after "#" is read in either case, the letters after it as written.
Error runSettingCommand(EngineState& state)
{
    const std::string_view command = std::string_view(state.input).substr(0, 62);
    const auto at = [command](std::size_t i) { return i < command.size() ? command[i] : '\0'; };
    const auto follows = [command](std::string_view letters) { return command.substr(2).starts_with(letters); };
    // Only a "#" at the start is a command; one further on ("2+#fix") is not.
    if (at(0) != '#')
        return Error::UnknownCommand;
    const std::int32_t n = numberAt(command, 4);
    switch (chars::toLower(at(1))) {
    case 'a':
        state.numberFormat = NumberFormat::General;
        break;
    case 's':
        state.numberFormat = NumberFormat::Scientific;
        if (isDigit(at(4)))
            state.digits = n;
        break;
    case 'f':
        if (at(2) == 'i') {
            state.numberFormat = NumberFormat::Fixed;
            if (isDigit(at(4)))
                state.digits = n;
        } else if (at(2) == 'u') {
            state.tokenStyle = n;
        } else {
            return Error::UnknownCommand;
        }
        break;
    case 'r':
        state.angleMode = AngleMode::Radians;
        break;
    case 'd':
        if (follows("eg"))
            state.angleMode = AngleMode::Degrees;
        else if (follows("ec"))
            state.digits = n;
        else if (follows("ig"))
            state.grouping = n;
        else if (follows("o"))
            state.decimalComma = 0;
        else
            return Error::UnknownCommand;
        break;
    case 'c':
        state.decimalComma = 1;
        break;
    case 'g':
        state.angleMode = AngleMode::Grads;
        break;
    case 'm':
        if (const Error error = changeMemory(state, at(4)); error != Error::None)
            return error;
        break;
    default:
        return Error::UnknownCommand;
    }
    FormatDisplay(state);
    return Error::None;
}

Evaluation valueOf(InputKind kind)
{
    return {Evaluation::Outcome::Value, kind, Error::None, 0};
}

// The error exit. The stages rewrite buffers; the state takes the input and the work as far as they got
// (nullptr: the state's text is left as it is). After an unknown symbol the line stays as typed, for the user
// to correct.
Evaluation fail(EngineState& state, Error error, const WorkText* input, const WorkText* work)
{
    if (input && error != Error::UnknownElement)
        state.input.assign(input->view());
    if (work)
        state.work.assign(work->view());
    ErrorMessage(error, state.result);
    state.display = state.result;
    if (error != Error::UnknownElement)
        DecodeFunctionNames(state.input, state.tokenStyle, kMaxInputLength);
    DecodeFunctionNames(state.work, state.tokenStyle, kMaxWorkLength);
    return {Evaluation::Outcome::Failed, InputKind::NumbersOnly, error, 0};
}

// Evaluates the expression in `work` into the state's result and display, and takes input and work over.
Evaluation finish(EngineState& state, InputKind kind, const WorkText& input, const WorkText& work)
{
    WorkText value;
    if (const Error error = detail::evaluateBrackets(work.view(), value, state.angleMode); error != Error::None)
        return fail(state, error, &input, &work);
    state.input.assign(input.view());
    state.work.assign(work.view());
    state.result.assign(value.view());
    FormatDisplay(state);
    if (kind == InputKind::Functions || kind == InputKind::FunctionsAndElements) {
        DecodeFunctionNames(state.input, state.tokenStyle, kMaxInputLength);
        DecodeFunctionNames(state.work, state.tokenStyle, kMaxWorkLength);
    }
    return valueOf(kind);
}

} // namespace

int Evaluation::code() const
{
    switch (outcome) {
    case Outcome::Empty:
        return 0;
    case Outcome::Value:
        return static_cast<int>(kind);
    case Outcome::Setting:
        return static_cast<int>(InputKind::SettingCommand);
    case Outcome::CommandNumber:
        return number;
    case Outcome::Failed:
        break;
    }
    return -1;
}

Evaluation EvaluateInput(EngineState& state)
{
    // The texts are C strings at heart: a NUL ends them.
    for (std::string* t : {&state.input, &state.work, &state.result, &state.display, &state.memory}) {
        if (const auto nul = t->find('\0'); nul != std::string::npos)
            t->resize(nul);
    }
    if (state.input.size() > kMaxInputLength) {
        state.input.resize(kMaxInputLength);
        return fail(state, Error::TooLong, nullptr, nullptr);
    }

    // state.input keeps the line as passed until the stages are through.
    WorkText input;
    InputKind kind = InputKind::NumbersOnly;
    if (const Error error = detail::normalizeInput(state.input, input, kind, kMaxInputLength); error != Error::None)
        return fail(state, error, nullptr, nullptr);
    if (input.empty()) {
        state.input.clear();
        state.work.clear();
        state.result.clear();
        state.display.clear();
        return {};
    }

    if (kind == InputKind::SettingCommand) {
        state.input.assign(input.view());
        if (input.size() > 1 && input[0] == '#' && isDigit(input[1]))
            return {Evaluation::Outcome::CommandNumber, kind, Error::None, numberAt(input.view(), 1)};
        if (const Error error = runSettingCommand(state); error != Error::None)
            return fail(state, error, nullptr, nullptr);
        return {Evaluation::Outcome::Setting, kind, Error::None, 0};
    }

    WorkText work;
    if (kind == InputKind::NumbersOnly) {
        if (const Error error = detail::applyPreviousAnswer(input, state.display); error != Error::None)
            return fail(state, error, &input, nullptr);
        if (const Error error = detail::normalizeSigns(input.view(), work); error != Error::None)
            return fail(state, error, &input, &input);
        return finish(state, kind, input, work);
    }

    if (kind == InputKind::Functions) {
        if (const Error error = detail::encodeFunctionNames(input, kind); error != Error::None)
            return fail(state, error, &input, nullptr);
    }
    if (const Error error = detail::applyPreviousAnswer(input, state.display); error != Error::None)
        return fail(state, error, &input, nullptr);
    if (const Error error = detail::fixElementCase(input, kind); error != Error::None)
        return fail(state, error, &input, nullptr);
    if (const Error error = detail::normalizeSigns(input.view(), work); error != Error::None)
        return fail(state, error, &input, &input);

    if (kind != InputKind::Quadratic) {
        WorkText expression;
        const WorkText* formula = &work;
        if (kind != InputKind::Functions) {
            if (const Error error = detail::formulaToExpression(work.view(), expression); error != Error::None)
                return fail(state, error, &input, &work);
            formula = &expression;
        }
        WorkText substituted;
        if (const Error error = detail::substituteSymbols(formula->view(), substituted, state.display, state.memory);
            error != Error::None)
            return fail(state, error, &input, formula);
        return finish(state, kind, input, substituted);
    }

    // The equation is shown as "... = 0"; a line too long for that is too long to solve.
    if (input.size() + 4 > kMaxInputLength)
        return fail(state, Error::TooLong, &input, &work);
    state.input.assign(input.view());
    state.work.assign(work.view());
    const Error error = SolveQuadratic(state.work, state.result, state.angleMode);
    state.input += " = 0";
    if (error != Error::None) {
        ErrorMessage(error, state.result);
        state.display = state.result;
        return {Evaluation::Outcome::Failed, kind, error, 0};
    }
    FormatDisplay(state);
    return valueOf(kind);
}

} // namespace expr
