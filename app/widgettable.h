// The controls of the main form: their traditional control numbers (1310 input line, 1400 final volume, ...)
// beside the readable object names the widgets carry, so that code and tests can find a control by either.
#pragma once

#include <span>
#include <string_view>

class QWidget;

namespace ui {

struct WidgetRow {
    int controlId;
    std::string_view objectName;
};

// Every control of the main form in creation order, which is also the stacking order. Traditionally the
// numbers 1500 and 1462 each name two labels; the second of each pair (the "×" label, the second result
// label) has its own number here, 1503 and 1463, as in the form controller.
std::span<const WidgetRow> widgetTable();

// The object name of a control number, or an empty view for a number the form does not have.
std::string_view objectNameOf(int controlId);

// The control with that number among the descendants of root, or nullptr.
QWidget* findControl(const QWidget& root, int controlId);

} // namespace ui
