#include "app/aboutdialog.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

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
    auto* version = new QLabel("Version: 13.09", this);
    version->setObjectName("aboutVersion");
    auto* date = new QLabel("September 2, 2013", this);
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
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* heading = new QVBoxLayout;
    heading->addWidget(product);
    heading->addWidget(version);
    heading->addWidget(date);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(heading, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(box);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace ui
