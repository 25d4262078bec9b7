/*
 * Holds one constant table pairing control numbers with widget object names and answers lookups in
 * both directions from it. objectNameOf scans the rows in order and returns the first name whose
 * number matches. findControl turns that name into a QString and searches the root's descendants
 * by object name. A control is therefore found only if its widget's objectName matches the table's
 * spelling exactly.
 */
#include "app/widgettable.h"

#include <QString>
#include <QWidget>

#include <array>

namespace ui {

namespace {

// Rows are kept in creation order, not sorted by number, so each lookup scans the whole table.
// Every number and every name appears in exactly one row.
constexpr std::array kRows = {
    WidgetRow{1310, "inputLine"},
    WidgetRow{1498, "sourceGroup"},
    WidgetRow{1499, "diluentGroup"},
    WidgetRow{1382, "sourceLabel"},
    WidgetRow{1550, "showDatabaseButton"},
    WidgetRow{1551, "showReportButton"},
    WidgetRow{1400, "volume0Edit"},
    WidgetRow{1430, "volumeUnit0Box"},
    WidgetRow{1410, "concentration0Edit"},
    WidgetRow{1440, "concentrationUnit0Box"},
    WidgetRow{1420, "density0Edit"},
    WidgetRow{1450, "densityUnit0Box"},
    WidgetRow{1480, "density0Label"},
    WidgetRow{1490, "solidRadio"},
    WidgetRow{1491, "solution1Radio"},
    WidgetRow{1500, "hydrateFormulaLabel"},
    WidgetRow{1503, "hydrateTimesLabel"},
    WidgetRow{1501, "hydrateEdit"},
    WidgetRow{1502, "hydrateWaterLabel"},
    WidgetRow{1411, "concentration1Edit"},
    WidgetRow{1441, "concentrationUnit1Box"},
    WidgetRow{1443, "purityUnitBox"},
    WidgetRow{1421, "density1Edit"},
    WidgetRow{1451, "densityUnit1Box"},
    WidgetRow{1481, "density1Label"},
    WidgetRow{1495, "waterRadio"},
    WidgetRow{1496, "solution2Radio"},
    WidgetRow{1510, "temperatureEdit"},
    WidgetRow{1511, "temperatureUnitBox"},
    WidgetRow{1412, "concentration2Edit"},
    WidgetRow{1442, "concentrationUnit2Box"},
    WidgetRow{1422, "density2Edit"},
    WidgetRow{1452, "densityUnit2Box"},
    WidgetRow{1482, "density2Label"},
    WidgetRow{1401, "volume1Edit"},
    WidgetRow{1431, "volumeUnit1Box"},
    WidgetRow{1459, "massUnitBox"},
    WidgetRow{1462, "result1Label"},
    WidgetRow{1402, "volume2Edit"},
    WidgetRow{1432, "volumeUnit2Box"},
    WidgetRow{1463, "result2Label"},
    WidgetRow{1381, "compoundLine"},
    WidgetRow{1380, "nameChoiceList"},
};

} // namespace

std::span<const WidgetRow> widgetTable()
{
    // The span views a static array, so it stays valid for the program's whole run.
    return kRows;
}

std::string_view objectNameOf(int controlId)
{
    for (const WidgetRow& row : kRows) {
        if (row.controlId == controlId)
            return row.objectName;
    }
    // The empty view is the not-found signal; no row has an empty name, so it cannot be mistaken
    // for a match.
    return {};
}

QWidget* findControl(const QWidget& root, int controlId)
{
    const std::string_view name = objectNameOf(controlId);
    // Unknown numbers return at once, because searching with an empty object name would match any
    // widget instead of none.
    if (name.empty())
        return nullptr;
    // The names are plain ASCII, so the Latin-1 conversion keeps them as written; findChild
    // searches all descendants, not only direct children.
    return root.findChild<QWidget*>(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

} // namespace ui
