/*
 * Gives four kinds of widget one common interface for reading, writing, watching and locking. Each
 * function tries the kinds in turn with qobject_cast, so a null or unsupported box matches none
 * and is passed over. A new kind has to be added to every function that should handle it.
 */
#include "bound_box.h"

#include "bound_label.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

QVariant BoxValue(const QWidget *box)
{
    if (auto edit = qobject_cast<const QLineEdit *>(box))
        return edit->text();
    if (auto edit = qobject_cast<const QPlainTextEdit *>(box))
        return edit->toPlainText();
    if (auto check = qobject_cast<const QCheckBox *>(box))
        return check->isChecked() ? 1 : 0;
    if (auto label = qobject_cast<const BoundLabel *>(box))
        return label->text();
    // An invalid value marks a box of no known kind, as distinct from the empty text of an empty
    // box.
    return {};
}

void SetBoxValue(QWidget *box, const QVariant &value)
{
    const QString text = value.isNull() ? QString() : value.toString();
    if (auto edit = qobject_cast<QLineEdit *>(box)) {
        // Setting equal text again would still reset the cursor and the undo history, so it is
        // skipped.
        if (edit->text() != text)
            edit->setText(text);
    } else if (auto edit = qobject_cast<QPlainTextEdit *>(box)) {
        if (edit->toPlainText() != text)
            edit->setPlainText(text);
    } else if (auto check = qobject_cast<QCheckBox *>(box)) {
        // Null unchecks the box. For text, toBool takes "", "0" and "false" as false and anything
        // else as true.
        check->setChecked(!value.isNull() && value.toBool());
    } else if (auto label = qobject_cast<BoundLabel *>(box)) {
        label->setText(text);
    }
}

// The signals also fire for changes made by SetBoxValue, not just for typing. The connection ends
// when either the box or context is destroyed.
void OnBoxChanged(QWidget *box, QObject *context, const std::function<void()> &handler)
{
    if (auto edit = qobject_cast<QLineEdit *>(box))
        QObject::connect(edit, &QLineEdit::textChanged, context, handler);
    else if (auto edit = qobject_cast<QPlainTextEdit *>(box))
        QObject::connect(edit, &QPlainTextEdit::textChanged, context, handler);
    else if (auto check = qobject_cast<QCheckBox *>(box))
        QObject::connect(check, &QCheckBox::toggled, context, handler);
    else if (auto label = qobject_cast<BoundLabel *>(box))
        QObject::connect(label, &BoundLabel::textChanged, context, handler);
}

bool IsBoxLocked(const QWidget *box)
{
    if (auto edit = qobject_cast<const QLineEdit *>(box))
        return edit->isReadOnly();
    if (auto edit = qobject_cast<const QPlainTextEdit *>(box))
        return edit->isReadOnly();
    if (auto check = qobject_cast<const QCheckBox *>(box))
        return !check->isEnabled();
    return false;
}

// A BoundLabel is left alone, and IsBoxLocked reports false for it.
void SetBoxLocked(QWidget *box, bool locked)
{
    if (auto edit = qobject_cast<QLineEdit *>(box))
        edit->setReadOnly(locked);
    else if (auto edit = qobject_cast<QPlainTextEdit *>(box))
        edit->setReadOnly(locked);
    else if (auto check = qobject_cast<QCheckBox *>(box))
        check->setEnabled(!locked);
}
