#include "expr/engine.h"

#include "expr/chars.h"
#include "expr/evaluate.h"
#include "expr/formula.h"
#include "expr/preprocess.h"

#include <algorithm>
#include <climits>
#include <string_view>

namespace expr {

using chars::isDigit;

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

// A text as a number the memory commands can add: normalised ("1e+020" becomes "1e020"); nothing when it
// does not end in a digit (empty, or a message).
bool asNumberText(std::string& text)
{
    return NormalizeInput(text) < 1000 && !text.empty() && isDigit(text.back());
}

int changeMemory(EngineState& state, char operation)
{
    if ((operation != '+' && operation != '-') || state.memory.empty()) {
        state.memory = state.result.substr(0, kMaxMemoryLength);
        return 0;
    }
    std::string memory = state.memory;
    std::string result = state.result;
    if (!asNumberText(memory))
        return kErrNoMemory;
    // An empty result joins as "5+" (or "5+-"), whose missing operand is a syntax error; a message is no number.
    if (result.empty())
        return kErrSyntax;
    if (!asNumberText(result))
        return kErrPreviousAnswer;
    // Subtraction is addition of the negated result; "3+--5" would read the operand "--5" as 0.
    if (operation == '-') {
        if (result.front() == '-')
            result.erase(0, 1);
        else
            result.insert(0, 1, '-');
    }
    std::string sum = memory + "+" + result;
    if (const int code = EvaluateFlat(sum, state.angleMode); code != 0)
        return code;
    state.memory = sum.substr(0, kMaxMemoryLength);
    return 0;
}

// The "#" commands. The letter after "#" is read in either case, the letters after it as written.
int runSettingCommand(EngineState& state)
{
    const std::string_view command = std::string_view(state.input).substr(0, 62);
    const auto at = [command](std::size_t i) { return i < command.size() ? command[i] : '\0'; };
    const auto follows = [command](std::string_view letters) { return command.substr(2).starts_with(letters); };
    // Only a "#" at the start is a command; one further on ("2+#fix") is not.
    if (at(0) != '#')
        return kErrUnknownCommand;
    const std::int32_t n = numberAt(command, 4);
    switch (chars::toLower(at(1))) {
    case 'a':
        state.numberFormat = kGeneralFormat;
        break;
    case 's':
        state.numberFormat = kScientificFormat;
        if (isDigit(at(4)))
            state.digits = n;
        break;
    case 'f':
        if (at(2) == 'i') {
            state.numberFormat = kFixedFormat;
            if (isDigit(at(4)))
                state.digits = n;
        } else if (at(2) == 'u') {
            state.tokenStyle = n;
        } else {
            return kErrUnknownCommand;
        }
        break;
    case 'r':
        state.angleMode = kRadians;
        break;
    case 'd':
        if (follows("eg"))
            state.angleMode = kDegrees;
        else if (follows("ec"))
            state.digits = n;
        else if (follows("ig"))
            state.grouping = n;
        else if (follows("o"))
            state.decimalComma = 0;
        else
            return kErrUnknownCommand;
        break;
    case 'c':
        state.decimalComma = 1;
        break;
    case 'g':
        state.angleMode = kGrads;
        break;
    case 'm':
        if (const int code = changeMemory(state, at(4)); code != 0)
            return code;
        break;
    default:
        return kErrUnknownCommand;
    }
    FormatDisplay(state);
    return kSettingCommand;
}

int fail(EngineState& state, int code, const std::string& asPassed)
{
    ErrorMessage(code, state.result);
    state.display = state.result;
    DecodeFunctionNames(state.input, state.tokenStyle, kMaxInputLength);
    DecodeFunctionNames(state.work, state.tokenStyle, kMaxWorkLength);
    // An unknown symbol is the user's to correct: show the line as typed.
    if (code == kErrUnknownElement)
        state.input = asPassed;
    return -1;
}

} // namespace

int EvaluateInput(EngineState& state)
{
    // The texts are C strings at heart: a NUL ends them.
    for (std::string* t : {&state.input, &state.work, &state.result, &state.display, &state.memory}) {
        if (const auto nul = t->find('\0'); nul != std::string::npos)
            t->resize(nul);
    }
    if (state.input.size() > kMaxInputLength) {
        state.input.resize(kMaxInputLength);
        return fail(state, kErrTooLong, state.input);
    }
    const std::string asPassed = state.input;

    int kind = NormalizeInput(state.input);
    if (kind >= 1000)
        return fail(state, kind, asPassed);
    if (state.input.empty()) {
        state.input.clear();
        state.work.clear();
        state.result.clear();
        state.display.clear();
        return 0;
    }

    if (kind == kSettingCommand) {
        if (state.input.size() > 1 && state.input[0] == '#' && isDigit(state.input[1]))
            return numberAt(state.input, 1);
        const int code = runSettingCommand(state);
        return code >= 1000 ? fail(state, code, asPassed) : code;
    }

    if (kind == kNumbersOnly) {
        if (const int code = ApplyPreviousAnswer(state.input, state.display); code != 0)
            return fail(state, code, asPassed);
        state.work = state.input;
        if (const int code = NormalizeSigns(state.work); code != 0)
            return fail(state, code, asPassed);
        if (const int code = EvaluateBrackets(state.work, state.result, state.angleMode); code != 0)
            return fail(state, code, asPassed);
        FormatDisplay(state);
        return kNumbersOnly;
    }

    if (kind == kFunctions) {
        kind = EncodeFunctionNames(state.input);
        if (kind >= 1000)
            return fail(state, kind, asPassed);
    }
    if (const int code = ApplyPreviousAnswer(state.input, state.display); code != 0)
        return fail(state, code, asPassed);
    kind = FixElementCase(state.input, kind);
    if (kind >= 1000)
        return fail(state, kind, asPassed);
    state.work = state.input;
    if (const int code = NormalizeSigns(state.work); code != 0)
        return fail(state, code, asPassed);

    if (kind < kQuadratic) {
        if (kind != kFunctions) {
            if (const int code = FormulaToExpression(state.work); code != 0)
                return fail(state, code, asPassed);
        }
        if (const int code = SubstituteSymbols(state.work, state.display, state.memory); code != 0) {
            state.result = state.display;
            return fail(state, code, asPassed);
        }
        if (const int code = EvaluateBrackets(state.work, state.result, state.angleMode); code != 0)
            return fail(state, code, asPassed);
        FormatDisplay(state);
        if (kind == kFunctions || kind == kFunctionsAndElements) {
            DecodeFunctionNames(state.input, state.tokenStyle, kMaxInputLength);
            DecodeFunctionNames(state.work, state.tokenStyle, kMaxWorkLength);
        }
        return kind;
    }

    // The equation is shown as "... = 0"; a line too long for that is too long to solve.
    if (state.input.size() + 4 > kMaxInputLength)
        return fail(state, kErrTooLong, asPassed);
    const int code = SolveQuadratic(state.work, state.result, state.angleMode);
    state.input += " = 0";
    if (code != 0) {
        ErrorMessage(code, state.result);
        state.display = state.result;
        return -1;
    }
    FormatDisplay(state);
    return kQuadratic;
}

} // namespace expr
