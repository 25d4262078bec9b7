/*
 * Gives Qt's accessibility system interfaces for two of the program's widgets, picked by class
 * name. LinkLabel gets the link role and the linked state, and reports its address. NfpaDiamond is
 * exposed as one graphic with no children. The factory is installed once per process, the first
 * time installAccessibleFactory runs, which every LinkLabel constructor triggers.
 */
#include "app/accessibility.h"

#include <QAccessibleWidget>

namespace ui {

namespace {

class LinkInterface : public QAccessibleWidget {
public:
    explicit LinkInterface(LinkLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }
    QString text(QAccessible::Text t) const override
    {
        const auto* label = static_cast<const LinkLabel*>(widget());
        switch (t) {
        case QAccessible::Name:
            // A label with no accessible name is read by its address instead.
            return label->accessibleName().isEmpty() ? label->address() : label->accessibleName();
        case QAccessible::Value:
            return label->address();
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

// One picture read as a whole: the labels laid over it are part of what its name says.
class PictureInterface : public QAccessibleWidget {
public:
    explicit PictureInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}

    // Reporting no children keeps screen readers from reading the labels laid over the picture one
    // by one.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
};

QAccessibleInterface* programInterfaces(const QString& className, QObject* object)
{
    // Qt passes the full meta-object class name, namespace included. Returning nullptr for any
    // other class leaves Qt's default interface in place.
    if (className == QLatin1String("ui::LinkLabel"))
        return new LinkInterface(static_cast<LinkLabel*>(object));
    if (className == QLatin1String("ui::NfpaDiamond"))
        return new PictureInterface(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent)
{
    installAccessibleFactory();
}

void installAccessibleFactory()
{
    // A function-local static is initialised exactly once, even with concurrent first calls, so
    // the factory is installed only once.
    static const bool installed = [] {
        QAccessible::installFactory(programInterfaces);
        return true;
    }();
    (void)installed;
}

void setAccessibleTexts(QWidget& widget, const QString& name, const QString& description)
{
    // Each text is compared before it is set, so an unchanged name or description sends no change
    // event.
    if (widget.accessibleName() != name)
        widget.setAccessibleName(name);
    if (widget.accessibleDescription() != description)
        widget.setAccessibleDescription(description);
}

} // namespace ui
