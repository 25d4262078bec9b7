// Every user command of the program, named, with its traditional number as the value so that it can be
// traced back (2600 evaluates the input line, 2305 shows the report, ...). Menus, accelerators, buttons and
// the companion dialogs all request commands by these names; one router runs them.
#pragma once

namespace ui {

enum class Command {
    ShowDatabaseButton = 1550,
    ShowReportButton = 1551,

    New = 2001,
    SaveReport = 2003,
    PrintReport = 2005,
    PrintLabel = 2030, // the bottle label of the prepared solution
    Exit = 2008,

    Undo = 2101,
    Cut = 2102,
    Copy = 2103,
    Paste = 2104,
    Delete = 2105,
    CopyReport = 2108,
    SelectAll = 2110,
    EncloseExpression = 2111,
    ClearInputLine = 2112,

    InsertH2O = 2201,
    InsertOH = 2202,
    InsertCN = 2203,
    InsertCH2 = 2204,
    InsertCO3 = 2205,
    InsertNO2 = 2206,
    InsertNO3 = 2207,
    InsertNH3 = 2208,
    InsertNH4 = 2209,
    InsertSO3 = 2210,
    InsertSO4 = 2211,
    InsertPO4 = 2212,
    InsertCrO4 = 2213,
    InsertCr2O7 = 2214,
    Abbreviations = 2287, // also "View/Change MW..."

    NoOperation = 2302, // F12: bound, handled by nobody
    AlwaysOnTop = 2303,
    ShowReport = 2305,
    ShowDatabase = 2306,

    About = 2402,
    OnlineHelp = 2403,

    EvaluateInput = 2600,
    Calculate = 2601,
    Enter = 2602,
    Tab = 2603,
    BackTab = 2604,
    RefreshForm = 2605,
};

} // namespace ui
