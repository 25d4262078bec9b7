/*
 * Converts the core's Windows-1252 byte strings to and from QString, going through UTF-8 in both
 * directions with the text library's converters.
 */
#include "app/textconv.h"

#include "text/cp1252.h"

namespace ui {

QString toQString(std::string_view cp1252)
{
    const std::string utf8 = text::toUtf8(cp1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string fromQString(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return text::fromUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

} // namespace ui
