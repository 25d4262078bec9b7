// The name choice list over the compound line: an edit field on top of an always-open, sorted list of the
// compound's name and synonyms. Picking an entry puts it into the field; the field's text becomes the
// compound's name when the list is left.
#pragma once

#include <QFrame>
#include <QStringList>

class QLineEdit;
class QListWidget;

namespace ui {

class NameChoiceList : public QFrame {
    Q_OBJECT
public:
    explicit NameChoiceList(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    QStringList items() const;
    void setItems(const QStringList& items);
    QLineEdit* edit() const { return m_edit; }
    QListWidget* list() const { return m_list; }

signals:
    void accepted(); // an entry was double-clicked
    void left();     // the focus went outside the field and the list

private:
    QLineEdit* m_edit;
    QListWidget* m_list;
    bool m_awayInMenu = false; // the menu bar took the keyboard from the list
};

} // namespace ui
