#include "expr/preprocess.h"

#include "expr/chars.h"
#include "expr/enginestate.h"
#include "expr/errors.h"
#include "text/format.h"

#include <array>

namespace expr {

using chars::isDigit;
using chars::isLetter;

namespace {

struct FunctionToken {
    int code;
    std::string_view name;
};

// Code order is search order: a longer name comes before every shorter name it contains ("acosec" before
// "cosec" before "cos"), so the shorter one never bites into it.
constexpr std::array<FunctionToken, 47> kFunctionTokens = {{
    {11, "acosec"}, {12, "cosec"}, {13, "arccos"}, {14, "acosh"},  {15, "acos"},  {16, "cosh"},   {17, "cos"},
    {18, "arcsin"}, {19, "asinh"}, {20, "asin"},   {21, "sinh"},   {22, "sin"},   {23, "arccot"}, {24, "acoth"},
    {25, "acot"},   {26, "coth"},  {27, "cot"},    {28, "arcctg"}, {29, "arctg"}, {30, "actg"},   {31, "atg"},
    {32, "ctg"},    {33, "tg"},    {34, "arctan"}, {35, "atanh"},  {36, "atan"},  {37, "tanh"},   {38, "tan"},
    {39, "asec"},   {40, "sec"},   {41, "acsc"},   {42, "csc"},    {43, "sqrt"},  {44, "sqr"},    {45, "exp"},
    {46, "aln"},    {47, "alog"},  {48, "ln"},     {49, "log"},    {50, "abs"},   {51, "int"},    {52, "rand"},
    {53, "ran"},    {54, "sgn"},   {61, "pi"},     {62, "ans"},    {63, "mem"},
}};

// Every name of a trigonometric family contains its stem, so a text without the stem can skip the family.
std::string_view familyStem(int code)
{
    if (code >= 11 && code <= 17)
        return "cos";
    if (code >= 18 && code <= 22)
        return "sin";
    if (code >= 23 && code <= 27)
        return "cot";
    if (code >= 28 && code <= 33)
        return "tg";
    if (code >= 34 && code <= 38)
        return "tan";
    return {};
}

bool isOneOf(char c, std::string_view set)
{
    return c != '\0' && set.find(c) != std::string_view::npos;
}

// The code of the token whose ";" is at `semicolon`, or -1 when no well-formed token ends there.
int tokenCodeEndingAt(std::string_view text, std::size_t semicolon)
{
    if (semicolon < 3 || semicolon >= text.size() || text[semicolon] != ';' || text[semicolon - 3] != ':' ||
        !isDigit(text[semicolon - 2]) || !isDigit(text[semicolon - 1]))
        return -1;
    return (text[semicolon - 2] - '0') * 10 + (text[semicolon - 1] - '0');
}

} // namespace

std::string_view functionName(int code)
{
    for (const auto& token : kFunctionTokens) {
        if (token.code == code)
            return token.name;
    }
    return {};
}

int NormalizeInput(std::string& text, std::size_t maxOutput)
{
    if (text.size() > kMaxWorkLength + 1)
        return kErrTooLong;
    std::string out;
    int kind = 0;
    const auto previous = [&out] { return out.empty() ? '\0' : out.back(); };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (c == '\0' || c == '=')
            break;
        if (isDigit(c) || isOneOf(c, "/()[]{}!")) {
            out += c;
        } else if (c == '.' || c == ',') {
            if (!isDigit(previous()))
                out += '0';
            out += '.';
        } else if (c == '+') {
            out += '+';
            if (next == '+')
                ++i;
        } else if (c == '-') {
            out += next == '-' ? "-1*" : "-";
        } else if (c == '*') {
            if (next == '*') {
                if (previous() == 'x' || previous() == 'X')
                    kind = 4;
                out += '^';
                ++i;
            } else {
                out += '*';
            }
        } else if (c == '^') {
            if (previous() == 'x' || previous() == 'X')
                kind = 4;
            out += '^';
        } else if (c == '_') {
            if (out.empty() || isOneOf(previous(), "^_/*+-"))
                out += '2';
            out += '_';
        } else if (c == '\xD7') {
            out += '*';
        } else if (c == '\xF7') {
            out += '/';
        } else if (c == '#') {
            out += '#';
            kind = 9;
        } else if (c == 'e' || c == 'E') {
            // An exponent only between a number and its digits or sign; otherwise a letter (Ne, Fe, Eu).
            if (isDigit(previous()) && (isDigit(next) || next == '-')) {
                out += 'e';
            } else if (isDigit(previous()) && next == '+') {
                out += 'e';
                ++i;
            } else {
                out += c;
            }
        } else if (isOneOf(c, "almpst")) {
            out += c;
            if (kind != 4 && kind != 9)
                kind = 1;
        } else if (isLetter(c)) {
            out += c;
            if (kind == 0)
                kind = 2;
        }
        // Anything else (blanks, punctuation, other bytes) is dropped.
    }
    if (out.size() > maxOutput)
        return kErrTooLong;
    text = std::move(out);
    return kind;
}

int EncodeFunctionNames(std::string& text)
{
    if (text.size() > kMaxInputLength)
        return kErrTooLong;
    // Encoded in a copy: a text that outgrows the input field is refused as it was, not left too long.
    const std::string typed = text;
    bool encoded = false;
    for (const auto& token : kFunctionTokens) {
        const auto stem = familyStem(token.code);
        if (!stem.empty() && text.find(stem) == std::string::npos)
            continue;
        const std::string replacement = text::format(":%d;", token.code);
        for (auto pos = text.find(token.name); pos != std::string::npos; pos = text.find(token.name, pos)) {
            text.replace(pos, token.name.size(), replacement);
            pos += replacement.size();
            encoded = true;
        }
    }
    if (text.size() > kMaxInputLength) {
        text = typed;
        return kErrTooLong;
    }
    return encoded ? 1 : 2;
}

int ApplyPreviousAnswer(std::string& text, std::string_view display)
{
    if (text.size() > kMaxInputLength)
        return kErrTooLong;
    if (text.empty())
        return 0;
    const bool append = isOneOf(text.back(), "*+-/^_") || [&] {
        const int code = tokenCodeEndingAt(text, text.size() - 1);
        return code >= 0 && code != kPiCode && code != kAnswerCode && code != kMemoryCode;
    }();
    const bool prepend = isOneOf(text.front(), "*+/^");
    if (!append && !prepend)
        return 0;
    // The answer is only checked when it is used: a first "2+3" has no previous answer and needs none.
    std::string answer(display);
    if (NormalizeInput(answer) >= 1000 || answer.empty() || !isDigit(answer.back()))
        return kErrPreviousAnswer;
    // Refused before it is joined: the text must not outgrow the input field.
    if (text.size() + (append ? answer.size() : 0) + (prepend ? answer.size() : 0) > kMaxInputLength)
        return kErrTooLong;
    if (append)
        text += answer;
    if (prepend)
        text.insert(0, answer);
    return 0;
}

int NormalizeSigns(std::string& work)
{
    if (work.empty() || work.size() > kMaxInputLength)
        return kErrTooLong;
    // A leading minus before anything but a digit is a factor -1 ("-H2O" is -1*H2O).
    if (work[0] == '-' && !(work.size() > 1 && isDigit(work[1])))
        work.replace(0, 1, "-1*");
    for (std::size_t i = 1; i < work.size(); ++i) {
        if (work[i] != '-' || work[i - 1] == 'e')
            continue;
        // Binary minus becomes addition of a negative: the evaluator knows no subtraction.
        if (isDigit(work[i - 1]) || work[i - 1] == ')') {
            work.insert(i, 1, '+');
            ++i;
        }
        const char before = work[i - 1];
        const char after = i + 1 < work.size() ? work[i + 1] : '\0';
        if ((isDigit(after) && !isOneOf(before, "(;*^/")) || after == '(' || after == ':') {
            work.replace(i, 1, "-1*");
            i += 2;
        }
    }
    for (std::size_t i = 1; i < work.size(); ++i) {
        if (work[i] == ':' && isDigit(work[i - 1])) {
            work.insert(i, 1, '*');
            ++i;
        }
    }
    for (char& c : work) {
        if (c == '[' || c == '{')
            c = '(';
        else if (c == ']' || c == '}')
            c = ')';
    }
    if (work.size() > kMaxWorkLength)
        return kErrTooLong;
    return 0;
}

void DecodeFunctionNames(std::string& text, int tokenStyle, std::size_t maxLength)
{
    for (auto pos = text.find(';'); pos != std::string::npos; pos = text.find(';', pos)) {
        const int code = tokenCodeEndingAt(text, pos);
        const auto name = functionName(code);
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
