/*
 * Gives four kinds of widget one common way to be read, filled, watched and locked. Each function
 * finds the kind by trying qobject_cast in turn, and a widget of another kind is left alone or
 * gives an empty answer. A new kind of box therefore needs a branch in each function that should
 * support it.
 */
#include "bound_box.h"

#include "bound_label.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

// A widget of another kind gives an invalid QVariant, which differs from the empty text of an
// empty box.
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
    return {};
}

int BoxTypingLimit(const QWidget *box)
{
    auto edit = qobject_cast<const QLineEdit *>(box);
    return edit ? edit->maxLength() : 0;
}

void FillBox(QWidget *box, const QVariant &value, int typingLimit)
{
    const QString text = value.isNull() ? QString() : value.toString();
    if (auto edit = qobject_cast<QLineEdit *>(box)) {
        // QLineEdit cuts a text to its limit even when code sets it: lift the limit first.
        const int limit = qMax(typingLimit, int(text.size()));
        // Lowering the limit below the text still showing would cut that text first. With a typing
        // limit of 10, 20 characters showing and 14 coming in, the limit goes to 20 for the change
        // and ends at 14.
        edit->setMaxLength(qMax(limit, int(edit->text().size())));
        // Also when the text stays: setText() clears the undo history and then raises no
        // change.
        edit->setText(text);
        edit->setMaxLength(limit);
    } else if (auto edit = qobject_cast<QPlainTextEdit *>(box)) {
        // setPlainText() raises textChanged even for an equal text, so an unchanged one is not set
        // again.
        if (edit->toPlainText() != text)
            edit->setPlainText(text);
        edit->document()->clearUndoRedoStacks();
    } else if (auto check = qobject_cast<QCheckBox *>(box)) {
        // Null unticks the box; the 1 and 0 of BoxValue come back as ticked and unticked.
        check->setChecked(!value.isNull() && value.toBool());
    } else if (auto label = qobject_cast<BoundLabel *>(box)) {
        label->setText(text);
    }
}

// The signals' arguments are dropped, so the handler has to read the new value itself. The
// connection ends when context is destroyed.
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

// A check box has no read-only state, so being disabled stands for it. Labels count as unlocked.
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

void SetBoxLocked(QWidget *box, bool locked)
{
    if (auto check = qobject_cast<QCheckBox *>(box)) {
        check->setEnabled(!locked);
        return;
    }
    if (auto edit = qobject_cast<QLineEdit *>(box))
        edit->setReadOnly(locked);
    else if (auto edit = qobject_cast<QPlainTextEdit *>(box))
        edit->setReadOnly(locked);
    else
        return;
    // A read-only box shows the window's grey where a box that takes typing is white, as
    // read-only boxes do on the desktop; Qt's own styles on Linux draw both alike.
    QPalette palette =
        box->parentWidget() ? box->parentWidget()->palette() : QApplication::palette(box);
    // The palette comes from the parent, not from the box, so the grey of an earlier lock is gone
    // and unlocking needs no step of its own.
    if (locked)
        palette.setBrush(QPalette::Base, palette.window());
    box->setPalette(palette);
}
