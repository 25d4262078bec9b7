// The Edit and Insert commands on Qt's text controls: what Undo, Cut, Copy, Paste, Select All and Clear do
// to the focused control, and the input-line operations Delete, Enclose Expression and Insert fragment.
// Changes are made as the user's own edits, so they are undoable and the form takes them over.
#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace ui {

enum class EditRequest { Undo, Cut, Copy, Paste, SelectAll, Clear };

// Whether the control can undo, has selected text; the request done on it. A control that is no text
// control ignores every request.
bool canUndo(const QWidget* control);
bool hasSelectedText(const QWidget* control);
void editControl(QWidget* control, EditRequest request);

// Removes the selection of the line, or with none the character before the caret (nothing at the start).
void deleteBackward(QLineEdit* line);
// Puts brackets around the selection (undoable), or with no selection around the whole text, of which only
// the first 29 characters are read; an empty line stays empty. The line takes the focus.
void encloseExpression(QLineEdit* line);
// Replaces the line's selection (or inserts at the caret) by the fragment, undoably; the focus stays.
void insertFragment(QLineEdit* line, const QString& fragment);

} // namespace ui
