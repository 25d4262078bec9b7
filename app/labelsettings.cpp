/*
 * Reads and writes the label dialog's three kept choices in QSettings. Each value is checked on
 * load, so a stale or edited settings file falls back to the defaults of a fresh LabelChoices.
 */
#include "app/labelsettings.h"

#include "app/textconv.h"

#include <QSettings>

namespace ui {

namespace {

const QString kFormatKey = QStringLiteral("label/format");
const QString kPreparerKey = QStringLiteral("label/preparer");
const QString kUseWithinKey = QStringLiteral("label/useWithinDays");

} // namespace

report::LabelChoices loadLabelChoices(const QSettings& settings)
{
    report::LabelChoices choices;
    const std::string format = fromQString(settings.value(kFormatKey).toString());
    const report::LabelFormatKind kinds[] = {report::LabelFormatKind::Single, report::LabelFormatKind::Sheet};
    // The stored name is taken only if it names a known single-label or sheet format; otherwise
    // the default format name stays.
    for (report::LabelFormatKind kind : kinds) {
        if (report::findLabelFormat(format, kind) != nullptr)
            choices.formatName = format;
    }
    choices.settings.preparer = fromQString(settings.value(kPreparerKey).toString());
    bool number = false;
    const int days = settings.value(kUseWithinKey).toInt(&number);
    // toInt fails on a non-number, and a number of days outside 0 to kMaxUseWithinDays is refused;
    // either way the default stays.
    if (number && days >= 0 && days <= report::kMaxUseWithinDays)
        choices.settings.useWithinDays = days;
    return choices;
}

void saveLabelChoices(QSettings& settings, const report::LabelChoices& choices)
{
    settings.setValue(kFormatKey, toQString(choices.formatName));
    settings.setValue(kPreparerKey, toQString(choices.settings.preparer));
    settings.setValue(kUseWithinKey, choices.settings.useWithinDays);
}

} // namespace ui
