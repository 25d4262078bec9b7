/*
 * Reads and writes the laboratory's balance, flask, measuring device and temperature range of a
 * calc::AsPreparedInput under "asPrepared/" keys of a QSettings. Loading starts from the input it
 * is given and replaces a field only when the stored value parses and passes its check, so a
 * missing or malformed key leaves that field as it was. Saving writes each field as a number or as
 * the text names that loading compares against.
 */
#include "app/preparedsettings.h"

#include <QSettings>

#include <cmath>

namespace ui {

namespace {

// A number kept under `key` when it is one and at least `low` (above it when `strict`); else `fallback`.
double number(const QSettings& settings, const char* key, double fallback, double low, bool strict = false)
{
    bool ok = false;
    const double value = settings.value(key).toDouble(&ok);
    // NaN and infinities are refused, and so is any value under `low`. With `strict`, a value
    // equal to `low` is refused too: readability "0" keeps the fallback, while an error "0" is
    // taken.
    if (!ok || !std::isfinite(value) || value < low || (strict && value == low))
        return fallback;
    return value;
}

char glassClass(const QSettings& settings, const char* key, char fallback)
{
    const QString value = settings.value(key).toString();
    // The match is exact and case-sensitive: "a", "AB" or an empty value give the fallback.
    return value == "A" || value == "B" ? value.at(0).toLatin1() : fallback;
}

data::ToleranceSystem standard(const QSettings& settings, const char* key, data::ToleranceSystem fallback)
{
    const QString value = settings.value(key).toString();
    // Only the exact lower-case "us" and "iso" are recognised; anything else keeps the fallback.
    if (value == "us")
        return data::ToleranceSystem::Us;
    if (value == "iso")
        return data::ToleranceSystem::Iso;
    return fallback;
}

} // namespace

calc::AsPreparedInput loadPreparedSettings(QSettings& settings, calc::AsPreparedInput input)
{
    // Readability must be above zero, but the maximum error and the repeatability may be exactly
    // zero.
    input.balance.readabilityG = number(settings, "asPrepared/readabilityG", input.balance.readabilityG, 0, true);
    input.balance.maxErrorG = number(settings, "asPrepared/balanceErrorG", input.balance.maxErrorG, 0);
    input.balance.repeatabilityG = number(settings, "asPrepared/repeatabilityG", input.balance.repeatabilityG, 0);
    input.flask.system = standard(settings, "asPrepared/flaskStandard", input.flask.system);
    input.flask.glassClass = glassClass(settings, "asPrepared/flaskClass", input.flask.glassClass);
    input.device.system = standard(settings, "asPrepared/deviceStandard", input.device.system);
    input.device.glassClass = glassClass(settings, "asPrepared/deviceClass", input.device.glassClass);
    // The devices that measure a volume, by name; a flask only makes one up.
    const QString kind = settings.value("asPrepared/deviceKind").toString();
    // Every one of the five kinds is compared against the stored name. If none matches,
    // input.device.kind keeps its incoming value.
    for (data::GlasswareKind device :
         {data::GlasswareKind::OneMarkPipette, data::GlasswareKind::GraduatedPipette,
          data::GlasswareKind::GraduatedCylinder, data::GlasswareKind::Burette, data::GlasswareKind::PistonPipette}) {
        const std::string_view name = data::glasswareKindName(device);
        if (kind == QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())))
            input.device.kind = device;
    }
    input.temperatureRangeK = number(settings, "asPrepared/temperatureRangeK", input.temperatureRangeK, 0);
    return input;
}

void savePreparedSettings(QSettings& settings, const calc::AsPreparedInput& input)
{
    const auto systemName = [](data::ToleranceSystem system) {
        // Any system other than Us is written as "iso", so it loads back as Iso.
        return QString(system == data::ToleranceSystem::Us ? "us" : "iso");
    };
    settings.setValue("asPrepared/readabilityG", input.balance.readabilityG);
    settings.setValue("asPrepared/balanceErrorG", input.balance.maxErrorG);
    settings.setValue("asPrepared/repeatabilityG", input.balance.repeatabilityG);
    settings.setValue("asPrepared/flaskStandard", systemName(input.flask.system));
    // The class is written as a single character. On loading only "A" or "B" is read back, and any
    // other character gives the fallback.
    settings.setValue("asPrepared/flaskClass", QString(QChar::fromLatin1(input.flask.glassClass)));
    settings.setValue("asPrepared/deviceStandard", systemName(input.device.system));
    settings.setValue("asPrepared/deviceClass", QString(QChar::fromLatin1(input.device.glassClass)));
    // Names come from the same glasswareKindName used in loading, so any of the five listed kinds
    // reads back as itself.
    const std::string_view kind = data::glasswareKindName(input.device.kind);
    settings.setValue("asPrepared/deviceKind", QString::fromLatin1(kind.data(), static_cast<qsizetype>(kind.size())));
    settings.setValue("asPrepared/temperatureRangeK", input.temperatureRangeK);
}

} // namespace ui
