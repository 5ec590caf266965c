#pragma once

#include <QVariant>
#include <functional>

class QObject;
class QWidget;

// What a data control needs of the boxes it binds: QLineEdit, QPlainTextEdit, QCheckBox and
// BoundLabel. A check box holds 1 or 0, the others their text.
QVariant BoxValue(const QWidget *box);
// The most a user may type into the box; 0 for a box without a limit of its own.
int BoxTypingLimit(const QWidget *box);
// Shows a stored value: whole, whatever the box's typing limit, with an undo history that
// starts afresh. The limit stays for typing, raised to the length of a longer stored value so
// that nothing shown is ever cut.
void FillBox(QWidget *box, const QVariant &value, int typingLimit);
void OnBoxChanged(QWidget *box, QObject *context, const std::function<void()> &handler);
bool IsBoxLocked(const QWidget *box);
// A locked box cannot be changed but can be selected and copied, and it looks read-only.
void SetBoxLocked(QWidget *box, bool locked);
