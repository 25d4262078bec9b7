// Helpers shared by the evaluation stages: values printed back into the expression text.
#pragma once

#include "expr/chars.h"
#include "expr/errors.h"
#include "text/format.h"

#include <string>

namespace expr::detail {

inline constexpr double kPi = 3.141592653589793;

// "1e+020" becomes "1e020": a "+" inside a value would read as an operator when the text is evaluated further.
inline void removeExponentPlus(std::string& value)
{
    if (const auto pos = value.find("e+"); pos != std::string::npos)
        value.erase(pos + 1, 1);
}

// A value printed with "%.15g" for the text; an infinite or undefined value ("inf", "nan") gives 1031.
inline int printValue(double value, std::string& out)
{
    std::string printed = text::format("%.15g", value);
    if (printed.empty() || chars::isLetter(printed.back()))
        return kErrIndeterminate;
    removeExponentPlus(printed);
    out = std::move(printed);
    return 0;
}

} // namespace expr::detail
