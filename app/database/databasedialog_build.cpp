// The database window's widgets, their places in dialog units and their connections.
#include "app/accessibility.h"
#include "app/database/databasedialog.h"
#include "app/database/nfpadiamond.h"
#include "app/dialogfont.h"
#include "app/textconv.h"
#include "brevant/config.h"
#include "data/strings.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr int kSortToolTip = 10022;
constexpr int kHomeLinkToolTip = 10020;

// The window is laid out in the dialog units of its template, spread over the size the main window gives
// it: the template's controls fill 213 x 287 units of the client area, as they did under the 8-point dialog
// font (a unit 1.5 pixels across and 1.625 down). The few measures kept in pixels (row height, diamond)
// are those of that font and scale the same way.
constexpr int kClientUnitsX = 213;
constexpr int kClientUnitsY = 287;
constexpr double kStandardUnitX = 1.5;
constexpr double kStandardUnitY = 1.625;

class DialogUnits {
public:
    explicit DialogUnits(const QSize& client)
        : m_scaleX(std::max(1, client.width()) / double(kClientUnitsX)),
          m_scaleY(std::max(1, client.height()) / double(kClientUnitsY))
    {
    }

    int x(int units) const { return int(std::lround(units * m_scaleX)); }
    int y(int units) const { return int(std::lround(units * m_scaleY)); }
    QRect rect(int left, int top, int width, int height) const
    {
        return QRect(QPoint(x(left), y(top)), QPoint(x(left + width) - 1, y(top + height) - 1));
    }
    int pixelsX(int standardPixels) const { return int(std::lround(standardPixels * m_scaleX / kStandardUnitX)); }
    int pixelsY(int standardPixels) const { return int(std::lround(standardPixels * m_scaleY / kStandardUnitY)); }

private:
    double m_scaleX;
    double m_scaleY;
};

// Draws its text cut with "..." where it does not fit, instead of clipping a letter in half.
class ElidedLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect area = contentsRect();
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(area, int(alignment()), fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
    }
};

class RowHeightDelegate : public QStyledItemDelegate {
public:
    RowHeightDelegate(const int& height, QObject* parent) : QStyledItemDelegate(parent), m_height(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(m_height);
        return size;
    }

private:
    const int& m_height; // the dialog's row height, which follows its size
};

// The address as it fits the link's width: without its scheme and final slash when it is too long, and cut
// with "..." when even that is too long.
QString linkText(QString url, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(url) > width) {
        const qsizetype scheme = url.indexOf(QStringLiteral("://"));
        if (scheme >= 0)
            url.remove(0, scheme + 3);
        if (url.endsWith(QLatin1Char('/')))
            url.chop(1);
    }
    return metrics.elidedText(url, Qt::ElideRight, width);
}

QString loadString(int id)
{
    return toQString(data::LoadString(id).value_or(""));
}

} // namespace

void DatabaseDialog::buildUi()
{
    setObjectName(QStringLiteral("databaseDialog"));
    setWindowTitle(QStringLiteral("Database of Common Compounds"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(dialogFont());

    const auto button = [&](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    m_formulaSortButton = button("formulaSortButton", QStringLiteral("Empirical &Formula"));
    m_nameSortButton = button("nameSortButton", QStringLiteral("Substance &Name"));
    m_formulaSortButton->setToolTip(loadString(kSortToolTip));
    m_nameSortButton->setToolTip(loadString(kSortToolTip));

    const auto list = [&](const char* name) {
        auto* l = new QListWidget(this);
        l->setObjectName(QLatin1String(name));
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setUniformItemSizes(true);
        l->setItemDelegate(new RowHeightDelegate(m_rowHeight, l));
        // Both lists scroll by whole rows under the one shared bar, so that their rows stay side by side.
        l->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->installEventFilter(this);
        l->viewport()->installEventFilter(this);
        return l;
    };
    m_formulaList = list("formulaList");
    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    m_scrollBar->setObjectName(QStringLiteral("scrollBar"));
    m_scrollBar->setFocusPolicy(Qt::NoFocus);
    m_scrollBar->setSingleStep(1);
    m_scrollBar->setPageStep(database::kRowsPerPage);
    m_scrollBar->installEventFilter(this);
    m_nameList = list("nameList");
    // Reached by a click or by the window's activation, not by Tab.
    m_nameList->setFocusPolicy(Qt::ClickFocus);

    const auto& legend = database::detailsLegend();
    for (int i = 0; i < 6; ++i) {
        auto* line = new ElidedLabel(toQString(legend[std::size_t(i)]), this);
        line->setObjectName(QStringLiteral("detailsLine%1").arg(i + 1));
        m_details[i] = line;
    }

    m_diamond = new NfpaDiamond(this);
    m_diamond->setAccessibleName(toQString(database::kNoRatingsSpoken));
    m_formulaList->setAccessibleName(QStringLiteral("Compounds by formula"));
    m_nameList->setAccessibleName(QStringLiteral("Compounds by name"));
    m_scrollBar->setAccessibleName(QStringLiteral("Scroll both lists"));

    auto* homeLink = new LinkLabel(this);
    homeLink->setAddress(QString::fromUtf8(config::kHomeUrl));
    homeLink->setAccessibleName(homeLink->address());
    m_homeLink = homeLink;
    m_homeLink->setObjectName(QStringLiteral("homeLink"));
    m_homeLink->setAlignment(Qt::AlignCenter);
    m_homeLink->setTextFormat(Qt::PlainText);
    m_homeLink->setToolTip(loadString(kHomeLinkToolTip));
    m_homeLink->setCursor(Qt::PointingHandCursor);
    QFont linkFont = font();
    linkFont.setUnderline(true);
    m_homeLink->setFont(linkFont);
    QPalette linkPalette = m_homeLink->palette();
    linkPalette.setColor(QPalette::WindowText, linkPalette.color(QPalette::Link));
    m_homeLink->setPalette(linkPalette);
    m_homeLink->installEventFilter(this);

    m_insertButton = button("insertButton", QStringLiteral("&Insert"));
    m_hideButton = button("hideButton", QStringLiteral("&Hide"));
    for (QPushButton* b : {m_formulaSortButton, m_nameSortButton, m_insertButton, m_hideButton})
        b->setAutoDefault(false);

    setTabOrder(m_formulaSortButton, m_nameSortButton);
    setTabOrder(m_nameSortButton, m_formulaList);
    setTabOrder(m_formulaList, m_insertButton);
    setTabOrder(m_insertButton, m_hideButton);

    // Until the main window gives it its size: the client area of the template under the 8-point font.
    resize(int(std::lround(kClientUnitsX * kStandardUnitX)), int(std::lround(kClientUnitsY * kStandardUnitY)));
    layOut();
}

void DatabaseDialog::layOut()
{
    const DialogUnits units(size());
    m_formulaSortButton->setGeometry(units.rect(1, 0, 80, 14));
    m_nameSortButton->setGeometry(units.rect(82, 0, 131, 14));
    m_formulaList->setGeometry(units.rect(1, 13, 70, 167));
    m_scrollBar->setGeometry(units.rect(71, 14, 10, 165));
    m_nameList->setGeometry(units.rect(81, 13, 131, 167));
    const int rowHeight = std::max(1, units.pixelsY(14));
    if (rowHeight != m_rowHeight) {
        m_rowHeight = rowHeight;
        for (QListWidget* l : {m_formulaList, m_nameList})
            l->doItemsLayout();
    }

    // The details run to the name list's right edge, wider than the template's 115 units, which the legend
    // outgrows in the fonts Linux has; and their font gives way where even that is not enough.
    const auto& legend = database::detailsLegend();
    const QRect first = units.rect(90, 190, 212 - 90, 10);
    QFont detailsFont = font();
    for (int pixels = detailsFont.pixelSize(); pixels > 6; --pixels) {
        detailsFont.setPixelSize(pixels);
        const QFontMetrics metrics(detailsFont);
        const bool fits = std::all_of(legend.begin(), legend.end(), [&](std::string_view line) {
            return metrics.horizontalAdvance(toQString(line)) <= first.width();
        });
        if (fits && metrics.height() <= first.height() + units.y(2))
            break;
    }
    for (int i = 0; i < 6; ++i) {
        m_details[i]->setFont(detailsFont);
        m_details[i]->setGeometry(units.rect(90, 190 + 12 * i, 212 - 90, 10));
    }

    m_diamond->setGeometry(units.pixelsX(9), units.pixelsY(313), units.pixelsX(118), units.pixelsY(113));
    m_homeLink->setGeometry(units.rect(2, 266, 85, 20));
    m_homeLink->setText(linkText(QString::fromUtf8(config::kHomeUrl), m_homeLink->fontMetrics(), m_homeLink->width()));
    m_insertButton->setGeometry(units.rect(99, 264, 48, 16));
    m_hideButton->setGeometry(units.rect(148, 264, 48, 16));
}

void DatabaseDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    layOut();
}

void DatabaseDialog::connectUi()
{
    connect(m_formulaSortButton, &QPushButton::clicked, this, [this] { sortBy(database::SortColumn::Formula); });
    connect(m_nameSortButton, &QPushButton::clicked, this, [this] { sortBy(database::SortColumn::Name); });
    connect(m_insertButton, &QPushButton::clicked, this, &DatabaseDialog::insertSelected);
    connect(m_hideButton, &QPushButton::clicked, this, &DatabaseDialog::hideDialog);

    connect(m_formulaList, &QListWidget::itemSelectionChanged, this,
            [this] { listSelectionChanged(m_formulaList, m_nameList); });
    connect(m_nameList, &QListWidget::itemSelectionChanged, this,
            [this] { listSelectionChanged(m_nameList, m_formulaList); });
    for (QListWidget* list : {m_formulaList, m_nameList}) {
        connect(list, &QListWidget::itemDoubleClicked, this, &DatabaseDialog::insertSelected);
        // A list scrolled by the keyboard takes the other list and the bar along.
        connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, &DatabaseDialog::setTopRow);
    }
    connect(m_scrollBar, &QScrollBar::actionTriggered, this, &DatabaseDialog::scrollBarAction);
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &DatabaseDialog::setTopRow);
}

QWidget* DatabaseDialog::control(DatabaseControl id) const
{
    switch (id) {
    case DatabaseControl::FormulaList:
        return m_formulaList;
    case DatabaseControl::NameList:
        return m_nameList;
    case DatabaseControl::FormulaSortButton:
        return m_formulaSortButton;
    case DatabaseControl::NameSortButton:
        return m_nameSortButton;
    case DatabaseControl::DetailsLine1:
    case DatabaseControl::DetailsLine2:
    case DatabaseControl::DetailsLine3:
    case DatabaseControl::DetailsLine4:
    case DatabaseControl::DetailsLine5:
    case DatabaseControl::DetailsLine6:
        return m_details[int(id) - int(DatabaseControl::DetailsLine1)];
    case DatabaseControl::FlammabilityBox:
        return m_diamond->findChild<QLabel*>(QStringLiteral("flammabilityBox"));
    case DatabaseControl::HealthBox:
        return m_diamond->findChild<QLabel*>(QStringLiteral("healthBox"));
    case DatabaseControl::InstabilityBox:
        return m_diamond->findChild<QLabel*>(QStringLiteral("instabilityBox"));
    case DatabaseControl::SpecialBox:
        return m_diamond->findChild<QLabel*>(QStringLiteral("specialBox"));
    case DatabaseControl::SpecialStrikeBox:
        return m_diamond->findChild<QLabel*>(QStringLiteral("specialStrikeBox"));
    case DatabaseControl::InsertButton:
        return m_insertButton;
    case DatabaseControl::HideButton:
        return m_hideButton;
    case DatabaseControl::ScrollBar:
        return m_scrollBar;
    case DatabaseControl::HomeLink:
        return m_homeLink;
    }
    return nullptr;
}

} // namespace ui
