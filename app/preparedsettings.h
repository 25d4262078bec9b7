// The laboratory's balance and glassware, kept between runs for the Prepared Solution window: QSettings keys
// under "asPrepared/". The amount used belongs to one problem and is never kept.
#pragma once

#include "calc/asprepared.h"

class QSettings;

namespace ui {

// The settings over `defaults` (what a missing or unreadable key leaves as it is).
calc::AsPreparedInput loadPreparedSettings(QSettings& settings, calc::AsPreparedInput defaults = {});

// Writes the balance, the flask and device choices and the temperature range of `input`.
void savePreparedSettings(QSettings& settings, const calc::AsPreparedInput& input);

} // namespace ui
