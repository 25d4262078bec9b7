// The program's numbered texts (tooltips, density messages, hydrate names), in Windows-1252, looked up by
// number as the windows and the report need them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace data {

inline constexpr int kHydrateNameBase = 10100; // + hydrate tenths
inline constexpr int kUnknownCompoundString = 10301;

// The text with that number, or nothing when the table has none.
std::optional<std::string_view> LoadString(int id);

// The name of the hydrate with that many tenths of waters ("pentahydrate" for 50; " " for 0), or nothing
// when the table has no name for it (for example 25).
std::optional<std::string_view> hydrateName(int hydrateTenths);

} // namespace data
