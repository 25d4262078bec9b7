#include "expr/preprocess.h"

#include "expr/chars.h"
#include "expr/stages.h"

#include <array>
#include <cstdint>

namespace expr {

using chars::isDigit;
using chars::isLetter;
using chars::isLower;
using detail::WorkText;

namespace {

constexpr std::uint32_t letterMask(std::string_view letters)
{
    std::uint32_t mask = 0;
    for (const char c : letters)
        mask |= isLower(c) ? std::uint32_t{1} << (c - 'a') : 0;
    return mask;
}

// The lower-case letters of each name: a name with a letter the text lacks cannot occur in it.
constexpr auto kNameLetters = [] {
    std::array<std::uint32_t, kFunctionNames.size()> masks{};
    for (std::size_t k = 0; k < kFunctionNames.size(); ++k)
        masks[k] = letterMask(kFunctionNames[k].name);
    return masks;
}();

// The code of the token whose ";" is at `semicolon`, or -1 when no well-formed token ends there.
int tokenCodeEndingAt(std::string_view text, std::size_t semicolon)
{
    if (semicolon < 3 || semicolon >= text.size() || text[semicolon] != ';' || text[semicolon - 3] != ':' ||
        !isDigit(text[semicolon - 2]) || !isDigit(text[semicolon - 1]))
        return -1;
    return (text[semicolon - 2] - '0') * 10 + (text[semicolon - 1] - '0');
}

bool isArithmeticSign(char c)
{
    return c == '^' || c == '_' || c == '/' || c == '*' || c == '+' || c == '-';
}

// Writes `text` back into `out` when a stage succeeded; on failure the text stays as it was.
Error commit(Error error, const WorkText& buffer, std::string& out)
{
    if (error == Error::None)
        out.assign(buffer.view());
    return error;
}

} // namespace

namespace detail {

Error normalizeInput(std::string_view text, WorkText& out, InputKind& kind, std::size_t maxOutput)
{
    if (text.size() > kMaxWorkLength + 1)
        return Error::TooLong;
    out.clear();
    InputKind found = InputKind::NumbersOnly;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        const char next = i + 1 < n ? text[i + 1] : '\0';
        const char previous = out.back();
        switch (c) {
        case '\0':
        case '=':
            i = n; // the rest is ignored
            continue;
        case '/':
        case '(':
        case ')':
        case '[':
        case ']':
        case '{':
        case '}':
        case '!':
            out.push_back(c);
            break;
        case '.':
        case ',':
            if (!isDigit(previous))
                out.push_back('0');
            out.push_back('.');
            break;
        case '+':
            out.push_back('+');
            if (next == '+')
                ++i;
            break;
        case '-':
            out.append(next == '-' ? "-1*" : "-");
            break;
        case '*':
            if (next == '*') {
                if (previous == 'x' || previous == 'X')
                    found = InputKind::Quadratic;
                out.push_back('^');
                ++i;
            } else {
                out.push_back('*');
            }
            break;
        case '^':
            if (previous == 'x' || previous == 'X')
                found = InputKind::Quadratic;
            out.push_back('^');
            break;
        case '_':
            if (out.empty() || isArithmeticSign(previous))
                out.push_back('2');
            out.push_back('_');
            break;
        case '\xD7':
            out.push_back('*');
            break;
        case '\xF7':
            out.push_back('/');
            break;
        case '#':
            out.push_back('#');
            found = InputKind::SettingCommand;
            break;
        case 'e':
        case 'E':
            // An exponent only between a number and its digits or sign; otherwise a letter (Ne, Fe, Eu).
            if (isDigit(previous) && (isDigit(next) || next == '-')) {
                out.push_back('e');
            } else if (isDigit(previous) && next == '+') {
                out.push_back('e');
                ++i;
            } else {
                out.push_back(c);
            }
            break;
        case 'a':
        case 'l':
        case 'm':
        case 'p':
        case 's':
        case 't':
            // Letters that may start a function name.
            out.push_back(c);
            if (found != InputKind::Quadratic && found != InputKind::SettingCommand)
                found = InputKind::Functions;
            break;
        default:
            if (isDigit(c)) {
                out.push_back(c);
            } else if (isLetter(c)) {
                out.push_back(c);
                if (found == InputKind::NumbersOnly)
                    found = InputKind::Elements;
            }
            // Anything else (blanks, punctuation, other bytes) is dropped.
            break;
        }
        // The text only grows: once too long it stays too long.
        if (out.longerThan(maxOutput))
            return Error::TooLong;
    }
    kind = found;
    return Error::None;
}

Error encodeFunctionNames(WorkText& text, InputKind& kind)
{
    if (text.size() > kMaxInputLength)
        return Error::TooLong;
    std::uint32_t letters = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        letters |= isLower(text[i]) ? std::uint32_t{1} << (text[i] - 'a') : 0;
    // Tokens hold no letters, so the letters of the typed text bound those of every later form of it.
    WorkText typed;
    bool encoded = false;
    for (std::size_t k = 0; k < kFunctionNames.size(); ++k) {
        if ((kNameLetters[k] & letters) != kNameLetters[k])
            continue;
        const auto name = kFunctionNames[k].name;
        const int code = static_cast<int>(kFunctionNames[k].function);
        const char token[4] = {':', static_cast<char>('0' + code / 10), static_cast<char>('0' + code % 10), ';'};
        for (auto pos = text.view().find(name); pos != std::string_view::npos; pos = text.view().find(name, pos)) {
            if (!encoded) {
                typed.assign(text.view());
                encoded = true;
            }
            text.replace(pos, name.size(), std::string_view(token, 4));
            pos += 4;
        }
    }
    // Names of two letters grow into four-character tokens; refused as typed, the text keeps within its field.
    if (text.longerThan(kMaxInputLength)) {
        text.assign(typed.view());
        return Error::TooLong;
    }
    kind = encoded ? InputKind::Functions : InputKind::Elements;
    return Error::None;
}

bool numberText(std::string_view text, WorkText& out)
{
    InputKind kind{};
    return normalizeInput(text, out, kind, kMaxInputLength) == Error::None && isDigit(out.back());
}

Error applyPreviousAnswer(WorkText& text, std::string_view display)
{
    if (text.size() > kMaxInputLength)
        return Error::TooLong;
    if (text.empty())
        return Error::None;
    const char last = text.back();
    bool append = isArithmeticSign(last);
    if (!append && last == ';') {
        const int code = tokenCodeEndingAt(text.view(), text.size() - 1);
        append = code >= 0 && code != static_cast<int>(Function::Pi) && code != static_cast<int>(Function::Ans) &&
                 code != static_cast<int>(Function::Mem);
    }
    const char first = text.front();
    const bool prepend = first == '*' || first == '+' || first == '/' || first == '^';
    if (!append && !prepend)
        return Error::None;
    // The answer is only checked when it is used: a first "2+3" has no previous answer and needs none.
    WorkText answer;
    if (!numberText(display, answer))
        return Error::PreviousAnswer;
    // Refused before it is joined: the text must not outgrow the input field.
    if (text.size() + (append ? answer.size() : 0) + (prepend ? answer.size() : 0) > kMaxInputLength)
        return Error::TooLong;
    if (append)
        text.append(answer.view());
    if (prepend)
        text.replace(0, 0, answer.view());
    return Error::None;
}

Error normalizeSigns(std::string_view work, WorkText& out)
{
    if (work.empty() || work.size() > kMaxInputLength)
        return Error::TooLong;
    out.clear();
    // The rewriting decides on the characters as written so far, brackets not yet made round; "*" goes
    // between a digit and a token, and square and curly brackets become round ones, as they are written.
    char previous = '\0';
    const auto emit = [&out, &previous](char c) {
        if (c == ':' && isDigit(previous))
            out.push_back('*');
        out.push_back(c == '[' || c == '{' ? '(' : c == ']' || c == '}' ? ')' : c);
        previous = c;
    };
    const auto emitFactor = [&emit] {
        emit('-');
        emit('1');
        emit('*');
    };
    const std::size_t n = work.size();
    // A leading minus before anything but a digit is a factor -1 ("-H2O" is -1*H2O).
    if (work[0] == '-' && !(n > 1 && isDigit(work[1])))
        emitFactor();
    else
        emit(work[0]);
    for (std::size_t i = 1; i < n; ++i) {
        const char c = work[i];
        if (c != '-' || previous == 'e') {
            emit(c);
            continue;
        }
        // Binary minus becomes addition of a negative: the evaluator knows no subtraction.
        if (isDigit(previous) || previous == ')')
            emit('+');
        const char before = previous;
        const char after = i + 1 < n ? work[i + 1] : '\0';
        const bool keepsSign = before == '(' || before == ';' || before == '*' || before == '^' || before == '/';
        if ((isDigit(after) && !keepsSign) || after == '(' || after == ':')
            emitFactor();
        else
            emit('-');
    }
    if (out.longerThan(kMaxWorkLength))
        return Error::TooLong;
    return Error::None;
}

} // namespace detail

Error NormalizeInput(std::string& text, InputKind& kind, std::size_t maxOutput)
{
    WorkText out;
    return commit(detail::normalizeInput(text, out, kind, maxOutput), out, text);
}

Error EncodeFunctionNames(std::string& text, InputKind& kind)
{
    if (text.size() > kMaxInputLength)
        return Error::TooLong;
    WorkText buffer(text);
    return commit(detail::encodeFunctionNames(buffer, kind), buffer, text);
}

Error ApplyPreviousAnswer(std::string& text, std::string_view display)
{
    if (text.size() > kMaxInputLength)
        return Error::TooLong;
    WorkText buffer(text);
    return commit(detail::applyPreviousAnswer(buffer, display), buffer, text);
}

Error NormalizeSigns(std::string& work)
{
    WorkText out;
    return commit(detail::normalizeSigns(work, out), out, work);
}

void DecodeFunctionNames(std::string& text, int tokenStyle, std::size_t maxLength)
{
    for (auto pos = text.find(';'); pos != std::string::npos; pos = text.find(';', pos)) {
        const auto name = functionName(tokenCodeEndingAt(text, pos));
        if (name.empty()) {
            ++pos;
            continue;
        }
        // Style 0 writes the bare name over the whole token, any other style keeps the ":" as a marker.
        const std::size_t from = tokenStyle == 0 ? pos - 3 : pos - 2;
        if (text.size() - (pos + 1 - from) + name.size() > maxLength) {
            ++pos;
            continue;
        }
        text.replace(from, pos + 1 - from, name);
        pos = from + name.size();
    }
}

} // namespace expr
