/*
 * Applies Edit commands to whatever text control is given. A line edit, or the line edit inside an
 * editable combo box, is handled first with its own read-only checks. Plain and rich text edits
 * share one generic switch. For any other widget, canUndo and hasSelectedText return false and
 * editControl does nothing. The three input-line helpers work through the given QLineEdit's own
 * selection and insert calls.
 */
#include "app/editcommands.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace ui {

namespace {

constexpr int kReadLimit = 29; // the input line's text is read up to this many characters

// A combo box that is not editable has a null lineEdit(), so it counts as no text control.
QLineEdit* lineEditOf(QWidget* control)
{
    if (auto* line = qobject_cast<QLineEdit*>(control))
        return line;
    if (auto* box = qobject_cast<QComboBox*>(control))
        return box->lineEdit();
    return nullptr;
}

// Const is cast away only to share the lookup; the callers here only read from the result.
const QLineEdit* lineEditOf(const QWidget* control)
{
    return lineEditOf(const_cast<QWidget*>(control));
}

} // namespace

bool canUndo(const QWidget* control)
{
    if (const QLineEdit* line = lineEditOf(control))
        return line->isUndoAvailable() && !line->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(control))
        return text->document()->isUndoAvailable() && !text->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(control))
        return text->document()->isUndoAvailable() && !text->isReadOnly();
    return false;
}

bool hasSelectedText(const QWidget* control)
{
    if (const QLineEdit* line = lineEditOf(control))
        return line->hasSelectedText();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(control))
        return text->textCursor().hasSelection();
    if (const auto* text = qobject_cast<const QTextEdit*>(control))
        return text->textCursor().hasSelection();
    return false;
}

void editControl(QWidget* control, EditRequest request)
{
    if (QLineEdit* line = lineEditOf(control)) {
        const bool writable = !line->isReadOnly();
        // On a read-only line Undo, Cut, Paste and Clear are refused, while Copy and Select All
        // still work.
        switch (request) {
        case EditRequest::Undo:
            if (writable)
                line->undo();
            break;
        case EditRequest::Cut:
            if (writable)
                line->cut();
            break;
        case EditRequest::Copy:
            line->copy();
            break;
        case EditRequest::Paste:
            if (writable)
                line->paste();
            break;
        case EditRequest::SelectAll:
            line->selectAll();
            break;
        case EditRequest::Clear:
            if (writable && !line->text().isEmpty()) {
                // As an edit of the user's: the field takes the empty text over like any typed change.
                line->selectAll();
                line->del();
            }
            break;
        }
        return;
    }
    auto apply = [request](auto* text) {
        switch (request) {
        case EditRequest::Undo:
            text->undo();
            break;
        case EditRequest::Cut:
            text->cut();
            break;
        case EditRequest::Copy:
            text->copy();
            break;
        case EditRequest::Paste:
            text->paste();
            break;
        case EditRequest::SelectAll:
            text->selectAll();
            break;
        case EditRequest::Clear:
            // For the text edits only Clear checks read-only; the other requests go straight to
            // the control.
            if (!text->isReadOnly())
                text->clear();
            break;
        }
    };
    // QPlainTextEdit does not derive from QTextEdit, so each needs its own cast and its own
    // instantiation of the generic lambda.
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        apply(plain);
    else if (auto* rich = qobject_cast<QTextEdit*>(control))
        apply(rich);
}

void deleteBackward(QLineEdit* line)
{
    if (!line->hasSelectedText()) {
        const int caret = line->cursorPosition();
        if (caret == 0)
            return;
        // A selection of length −1 runs from the caret back one character, which del then removes.
        // With caret 3 in "H2SO4", the S is selected and deleted.
        line->setSelection(caret, -1);
    }
    line->del();
}

void encloseExpression(QLineEdit* line)
{
    // Only the first 29 characters are checked and wrapped. A 35-character line with no selection
    // becomes "(" plus its first 29 characters plus ")", losing the last 6.
    const QString text = line->text().left(kReadLimit);
    if (text.isEmpty())
        return;
    // With a selection, insert replaces just the selected part and leaves the text around it in
    // place.
    if (line->hasSelectedText())
        line->insert('(' + line->selectedText() + ')');
    else
        line->setText('(' + text + ')');
    line->setFocus(Qt::OtherFocusReason);
}

void insertFragment(QLineEdit* line, const QString& fragment)
{
    line->insert(fragment);
}

} // namespace ui
