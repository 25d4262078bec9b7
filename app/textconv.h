// QString at the edge of the core: the core's Windows-1252 texts to and from Qt's Unicode strings.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace ui {

QString toQString(std::string_view cp1252);
// Characters Windows-1252 cannot hold become '?'.
std::string fromQString(const QString& text);

} // namespace ui
