// The function tokens: each function name, pi, the previous answer and the memory are written inside a work
// text as ":" two-digit code ";" (":22;" is sin). The codes and the names, in one table.
#pragma once

#include <array>
#include <string_view>

namespace expr {

// The codes are the tokens' numbers; what each function computes is in ApplyFunction (expr/evaluate.h).
enum class Function : int {
    Acosec = 11,
    Cosec = 12,
    Arccos = 13,
    Acosh = 14,
    Acos = 15,
    Cosh = 16,
    Cos = 17,
    Arcsin = 18,
    Asinh = 19,
    Asin = 20,
    Sinh = 21,
    Sin = 22,
    Arccot = 23,
    Acoth = 24,
    Acot = 25,
    Coth = 26,
    Cot = 27,
    Arcctg = 28,
    Arctg = 29,
    Actg = 30,
    Atg = 31,
    Ctg = 32,
    Tg = 33,
    Arctan = 34,
    Atanh = 35,
    Atan = 36,
    Tanh = 37,
    Tan = 38,
    Asec = 39,
    Sec = 40,
    Acsc = 41,
    Csc = 42,
    Sqrt = 43,
    Sqr = 44,
    Exp = 45,
    Aln = 46,
    Alog = 47,
    Ln = 48,
    Log = 49,
    Abs = 50,
    Int = 51,
    Rand = 52,
    Ran = 53,
    Sgn = 54,
    Pi = 61,
    Ans = 62,
    Mem = 63,
};

struct FunctionName {
    Function function;
    std::string_view name;
};

// Code order is search order: a longer name comes before every shorter name it contains ("acosec" before
// "cosec" before "cos"), so the shorter one never bites into it.
inline constexpr std::array<FunctionName, 47> kFunctionNames = {{
    {Function::Acosec, "acosec"}, {Function::Cosec, "cosec"},   {Function::Arccos, "arccos"},
    {Function::Acosh, "acosh"},   {Function::Acos, "acos"},     {Function::Cosh, "cosh"},
    {Function::Cos, "cos"},       {Function::Arcsin, "arcsin"}, {Function::Asinh, "asinh"},
    {Function::Asin, "asin"},     {Function::Sinh, "sinh"},     {Function::Sin, "sin"},
    {Function::Arccot, "arccot"}, {Function::Acoth, "acoth"},   {Function::Acot, "acot"},
    {Function::Coth, "coth"},     {Function::Cot, "cot"},       {Function::Arcctg, "arcctg"},
    {Function::Arctg, "arctg"},   {Function::Actg, "actg"},     {Function::Atg, "atg"},
    {Function::Ctg, "ctg"},       {Function::Tg, "tg"},         {Function::Arctan, "arctan"},
    {Function::Atanh, "atanh"},   {Function::Atan, "atan"},     {Function::Tanh, "tanh"},
    {Function::Tan, "tan"},       {Function::Asec, "asec"},     {Function::Sec, "sec"},
    {Function::Acsc, "acsc"},     {Function::Csc, "csc"},       {Function::Sqrt, "sqrt"},
    {Function::Sqr, "sqr"},       {Function::Exp, "exp"},       {Function::Aln, "aln"},
    {Function::Alog, "alog"},     {Function::Ln, "ln"},         {Function::Log, "log"},
    {Function::Abs, "abs"},       {Function::Int, "int"},       {Function::Rand, "rand"},
    {Function::Ran, "ran"},       {Function::Sgn, "sgn"},       {Function::Pi, "pi"},
    {Function::Ans, "ans"},       {Function::Mem, "mem"},
}};

// The name of a token code ("sin" for 22); empty for a code without a name (0 to 10, 55 to 60, 64 and above).
std::string_view functionName(int code);

} // namespace expr
