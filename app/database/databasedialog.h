// The "Database of Common Compounds" window: the compound table listed by formula and by name in two
// lists that scroll and select together, sortable by either column, with the selected compound's details
// and NFPA 704 diamond; it hands a chosen compound to the main window.
#pragma once

#include "database/databasesort.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace data {
class CompoundTable;
}

namespace ui {

class NfpaDiamond;

// The window's controls by their traditional numbers; control(id) finds them.
enum class DatabaseControl {
    FormulaList = 5001,       // "formulaList"
    NameList = 5002,          // "nameList"
    FormulaSortButton = 5010, // "formulaSortButton"
    NameSortButton = 5011,    // "nameSortButton"
    DetailsLine1 = 5020,      // "detailsLine1" ... "detailsLine6"
    DetailsLine2 = 5021,
    DetailsLine3 = 5022,
    DetailsLine4 = 5023,
    DetailsLine5 = 5024,
    DetailsLine6 = 5025,
    FlammabilityBox = 5030,  // "flammabilityBox"
    HealthBox = 5031,        // "healthBox"
    InstabilityBox = 5032,   // "instabilityBox"
    SpecialBox = 5033,       // "specialBox"
    SpecialStrikeBox = 5034, // "specialStrikeBox"
    InsertButton = 5040,     // "insertButton"
    HideButton = 5041,       // "hideButton"
    ScrollBar = 5043,        // "scrollBar"
    HomeLink = 701,          // "homeLink"
};

// Modeless companion of the main window. It never changes the problem: it lists and sorts the display
// order of the table it is given (the same table the main window's lookups write candidates into) and
// reports what the user asks for through its signals.
class DatabaseDialog : public QDialog {
    Q_OBJECT

public:
    // The table must outlive the dialog. The lists start with the whole table sorted by name ascending.
    explicit DatabaseDialog(data::CompoundTable& table, QWidget* parent = nullptr);
    ~DatabaseDialog() override;

    QWidget* control(DatabaseControl id) const;

    // Shows the window where it has been placed, raised, with the focus on the name list. With
    // Qt::WA_ShowWithoutActivating set, the window that has the keyboard keeps it. Its controls fill the size
    // it is given (the main window's, beside which the command router places it).
    void present();

    // Selects list position `position` in both lists, brings it into view and shows its details;
    // a position outside the lists clears the selection.
    void selectPosition(int position);
    // Lists only the first `count` positions of the display order (the candidates of an ambiguous formula)
    // and selects the first.
    void listCandidates(int count);
    // Lists the whole table again, sorted as it was last sorted.
    void restoreFullList();

    int listedRows() const;
    // The table row that list position `position` shows, or -1.
    int tableRowAt(int position) const;
    // The selected list position, or -1.
    int selectedPosition() const;
    // The list position shown in the top row of both lists.
    int topRow() const;

signals:
    // The user chose this working-table row (double click, Enter or "Insert"). The window has hidden
    // itself already, and lists the whole table again if it listed candidates.
    void insertRequested(int tableIndex);
    // The window hid itself ("Hide", Escape, closing it, or an insert).
    void hidden();

public slots:
    void reject() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildUi();
    void connectUi();
    void layOut();
    void sortBy(database::SortColumn column);
    void fillLists(int count);
    void listSelectionChanged(QListWidget* from, QListWidget* to);
    void showDetails(int position);
    void setTopRow(int row);
    void scrollBarAction(int action);
    void wheel(int angleDelta);
    void insertSelected();
    void hideDialog();
    void openHomePage();

    data::CompoundTable& m_table;
    database::SortButtons m_sortButtons;
    QListWidget* m_formulaList = nullptr;
    QListWidget* m_nameList = nullptr;
    QScrollBar* m_scrollBar = nullptr;
    QLabel* m_details[6] = {};
    NfpaDiamond* m_diamond = nullptr;
    QLabel* m_homeLink = nullptr;
    QPushButton* m_formulaSortButton = nullptr;
    QPushButton* m_nameSortButton = nullptr;
    QPushButton* m_insertButton = nullptr;
    QPushButton* m_hideButton = nullptr;
    bool m_syncing = false;           // one list's change is being copied to the other and the bar
    bool m_showingCandidates = false; // the lists hold only the first positions of the display order
    int m_rowHeight = 14;             // pixels of a list row; follows the window's height
    int m_wheelRemainder = 0;         // eighths of a degree not yet turned into a step (touchpads send small deltas)
};

} // namespace ui
