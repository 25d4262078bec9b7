// The expression engine's error codes and their messages. Stages return 0 (or a non-negative kind) on
// success and one of these codes on failure; EvaluateInput turns the code into the message.
#pragma once

#include <string>
#include <string_view>

namespace expr {

inline constexpr int kErrTooLong = 1001;
inline constexpr int kErrSyntax = 1002;
inline constexpr int kErrMissingRightBracket = 1003;
inline constexpr int kErrMissingLeftBracket = 1004;
inline constexpr int kErrNoOperatorBetweenBrackets = 1005;
inline constexpr int kErrNoOperatorBeforeBracket = 1006;
inline constexpr int kErrNoOperatorAfterBracket = 1007;
inline constexpr int kErrPreviousAnswer = 1011;
inline constexpr int kErrNoMemory = 1012;
inline constexpr int kErrUnknownElement = 1013;
inline constexpr int kErrDivideByZero = 1021;
inline constexpr int kErrMissingArgument = 1022;
inline constexpr int kErrArgumentRange = 1023;
inline constexpr int kErrNegativeRoot = 1024;
inline constexpr int kErrLogOfZero = 1025;
inline constexpr int kErrLogOfNegative = 1026;
inline constexpr int kErrFactorialRange = 1027;
inline constexpr int kErrQuadratic = 1028;
inline constexpr int kErrIndeterminate = 1031;
inline constexpr int kErrInfinite = 1032;
inline constexpr int kErrComplex = 1033;
inline constexpr int kErrUnknownCommand = 1034;

// The message of a code ("Incorrect syntax" for 1002); any code not listed above gives "Unexcepted error".
std::string_view errorText(int code);

// Writes the message of `code` into `text`, replacing it.
void ErrorMessage(int code, std::string& text);

} // namespace expr
