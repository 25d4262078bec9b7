#include "form/unitspelling.h"

#include "text/cp1252.h"

namespace form {

namespace {

std::span<const data::UnitEntry> unitsOf(UnitChoice choice)
{
    return choice.purityOnly ? data::purityUnits() : data::unitTable(choice.kind);
}

} // namespace

std::string acceptedUnits(UnitChoice choice)
{
    std::string list;
    for (const data::UnitEntry& unit : unitsOf(choice)) {
        if (!list.empty())
            list += ", ";
        list += text::toUtf8(data::unitName(&unit));
    }
    return list + " (other spellings: brevant-calc units)";
}

int unitIndex(UnitChoice choice, std::string_view spelling)
{
    // Greek keyboards and some fonts give the letter mu (U+03BC) where the micro sign (U+00B5) is meant.
    std::string utf8(spelling);
    for (std::size_t at = utf8.find("\xCE\xBC"); at != std::string::npos; at = utf8.find("\xCE\xBC", at))
        utf8.replace(at, 2, "\xC2\xB5");
    const int index = data::findUnit(choice.kind, text::fromUtf8(utf8));
    if (choice.purityOnly && !data::isPurityUnit(index))
        return -1;
    return index;
}

} // namespace form
