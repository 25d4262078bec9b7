// The expression engine's error codes and their messages. Stages return Error::None on success and one of the
// codes on failure; EvaluateInput turns the code into the message.
#pragma once

#include <string>
#include <string_view>

namespace expr {

// The numbers are the codes users and scripts see (brevant-calc eval --json gives the engine's code).
enum class Error : int {
    None = 0,
    TooLong = 1001,
    Syntax = 1002,
    MissingRightBracket = 1003,
    MissingLeftBracket = 1004,
    NoOperatorBetweenBrackets = 1005,
    NoOperatorBeforeBracket = 1006,
    NoOperatorAfterBracket = 1007,
    PreviousAnswer = 1011,
    NoMemory = 1012,
    UnknownElement = 1013,
    DivideByZero = 1021,
    MissingArgument = 1022,
    ArgumentRange = 1023,
    NegativeRoot = 1024,
    LogOfZero = 1025,
    LogOfNegative = 1026,
    FactorialRange = 1027,
    Quadratic = 1028,
    Indeterminate = 1031,
    Infinite = 1032,
    Complex = 1033,
    UnknownCommand = 1034,
};

// The message of an error ("Incorrect syntax" for Error::Syntax); any value not listed gives "Unexcepted error".
std::string_view errorText(Error error);

// Writes the message of `error` into `text`, replacing it.
void ErrorMessage(Error error, std::string& text);

} // namespace expr
