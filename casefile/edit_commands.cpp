#include "edit_commands.h"

#include "qel.h"
#include "time_text.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

namespace {

// The text properties the commands use, over a single-line or a multi-line box; over anything
// else it holds no box and every step does nothing.
class TextBox {
public:
    explicit TextBox(QWidget *target)
        : m_line(qobject_cast<QLineEdit *>(target)), m_plain(qobject_cast<QPlainTextEdit *>(target))
    {
    }

    explicit operator bool() const { return m_line || m_plain; }

    QString selectedText() const
    {
        if (m_line)
            return m_line->selectedText();
        // A multi-line selection names its line breaks as paragraph separators.
        return m_plain->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
    }

    // A read-only box (locked, or bound at an end position) keeps its text.
    void replaceSelection(const QString &text)
    {
        if (m_line && !m_line->isReadOnly()) {
            m_line->insert(text);
        } else if (m_plain && !m_plain->isReadOnly()) {
            QTextCursor cursor = m_plain->textCursor();
            cursor.insertText(text);
            m_plain->setTextCursor(cursor);
        }
    }

    void selectAll()
    {
        if (m_line)
            m_line->selectAll();
        else if (m_plain)
            m_plain->selectAll();
    }

private:
    QLineEdit *m_line;
    QPlainTextEdit *m_plain;
};

void PutOnClipboard(const TextBox &box)
{
    if (box)
        QGuiApplication::clipboard()->setText(box.selectedText());
}

} // namespace

EditCommands::EditCommands(Qel &qel) : QObject(&qel), m_qel(qel) {}

QWidget *EditCommands::EditTarget() const
{
    // A child window stays the area's active one after it was hidden.
    const QMdiSubWindow *child = m_qel.mdiArea()->activeSubWindow();
    if (!child || !child->isVisible())
        return nullptr;
    QWidget *focus = child->focusWidget();
    return TextBox(focus) ? focus : nullptr;
}

void EditCommands::CutText()
{
    TextBox box(EditTarget());
    PutOnClipboard(box);
    box.replaceSelection(QString());
}

void EditCommands::CopyText()
{
    PutOnClipboard(TextBox(EditTarget()));
}

void EditCommands::PasteText()
{
    TextBox box(EditTarget());
    if (box)
        box.replaceSelection(QGuiApplication::clipboard()->text());
}

void EditCommands::SelectAllText()
{
    TextBox(EditTarget()).selectAll();
}

void EditCommands::DeleteSelectedText()
{
    TextBox(EditTarget()).replaceSelection(QString());
}

void EditCommands::InsertDateTime()
{
    TextBox(EditTarget())
        .replaceSelection(DateTimeText(QLocale::system(), QDateTime::currentDateTime()));
}
