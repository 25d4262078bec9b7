/*
 * Builds the About box from build-configuration values. It shows the application's window icon at
 * 48×48 pixels, the product name in bold, the version and the build date, then a framed
 * description and a centred Close button. The layout has a fixed size, and closing the box rejects
 * it.
 */
#include "app/aboutdialog.h"

#include "brevant/config.h"

#include <QDate>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

QString aboutDateText(const char* isoDate)
{
    // A date that does not parse as ISO gives an invalid QDate, for which toString yields empty
    // text, so only "Built " remains.
    const QDate day = QDate::fromString(QString::fromLatin1(isoDate), Qt::ISODate);
    // The C locale keeps English month names whatever the user's locale is: "2013-09-02" becomes
    // "Built September 2, 2013".
    return "Built " + QLocale::c().toString(day, "MMMM d, yyyy");
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("aboutDialog");
    setWindowTitle("About Brevant");
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setObjectName("aboutIcon");
    icon->setPixmap(QGuiApplication::windowIcon().pixmap(48, 48));

    auto* product = new QLabel("Brevant", this);
    product->setObjectName("aboutProduct");
    QFont bold = product->font();
    bold.setBold(true);
    product->setFont(bold);
    // The version and day of this build, not a fixed text: a user quoting them must be told the truth.
    auto* version = new QLabel(QString("Version: %1").arg(config::kVersion), this);
    version->setObjectName("aboutVersion");
    auto* date = new QLabel(aboutDateText(config::kBuildDate), this);
    date->setObjectName("aboutDate");

    auto* box = new QFrame(this);
    box->setFrameShape(QFrame::Box);
    box->setFrameShadow(QFrame::Sunken);
    auto* description = new QLabel("The Brevant is a useful tool which allows you to calculate how\n"
                                   "to prepare a certain volume of solution at a certain concentration.",
                                   box);
    description->setObjectName("aboutDescription");
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(description);

    auto* close = new QPushButton("&Close", this);
    close->setObjectName("aboutCloseButton");
    close->setDefault(true);
    // Close rejects, as Esc does, because the box only informs and has no other result.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* heading = new QVBoxLayout;
    heading->addWidget(product);
    heading->addWidget(version);
    heading->addWidget(date);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addSpacing(12);
    // The stretch factor of 1 gives the text column all the spare width beside the icon.
    top->addLayout(heading, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(box);
    layout->addLayout(buttons);
    // The box takes its size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace ui
