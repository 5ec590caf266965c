#include "edit_addins.h"

#include "addins.h"
#include "command_state.h"
#include "dialog_buttons.h"
#include "message_box.h"
#include "qel.h"
#include "twips.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace {

// The launcher splits a command line as QProcess::splitCommand does: a chosen path is put in
// quotes when it holds a blank or a quote, and each quote in it becomes three.
QString CommandLineOf(const QString &path)
{
    const bool plain = std::none_of(path.cbegin(), path.cend(),
                                    [](QChar c) { return c.isSpace() || c == QLatin1Char('"'); });
    if (plain)
        return path;
    QString quoted = path;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

EditAddIns::EditAddIns(Qel &qel, Addins &addins)
    : QDialog(&qel, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_qel(qel),
      m_addins(addins)
{
    ui.setupUi(this);
    move(twips(1140), twips(1515));
    PressFocusedButtonOnEnter(this);
    ui.Command1->setFocus();

    connect(ui.Command1, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(ui.Command2, &QPushButton::clicked, this, &EditAddIns::StoreAddInEntry);
    connect(ui.Command3, &QPushButton::clicked, this, &EditAddIns::Command3_Click);
    connect(ui.Text2, &QLineEdit::returnPressed, this, &EditAddIns::StoreAddInEntry);

    const int index = qel.state().SharedChoice;
    if (index != -1) {
        ui.Text1->setText(addins.ui.List1->item(index)->text());
        ui.Text2->setText(addins.ui.List2->item(index)->text());
    }
}

// A window manager may draw a minimise button on every window with a title bar. A minimised
// editor would leave the program blocked behind a window nobody sees, so it comes back.
void EditAddIns::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        QTimer::singleShot(0, this, &QWidget::showNormal);
}

void EditAddIns::StoreAddInEntry()
{
    if (ui.Text1->text().isEmpty()) {
        MsgBox(QStringLiteral("Application must have a title"));
        ui.Text1->setFocus();
        return;
    }
    if (ui.Text2->text().isEmpty()) {
        MsgBox(QStringLiteral("Application must have a command line"));
        ui.Text2->setFocus();
        return;
    }
    const int index = m_qel.state().SharedChoice;
    if (index == -1) {
        m_addins.ui.List1->addItem(ui.Text1->text());
        m_addins.ui.List2->addItem(ui.Text2->text());
    } else {
        m_addins.ui.List1->item(index)->setText(ui.Text1->text());
        m_addins.ui.List2->item(index)->setText(ui.Text2->text());
    }
    accept();
}

void EditAddIns::Command3_Click()
{
    CmDialog1.DialogTitle = QStringLiteral("Searching For EXE Files");
    CmDialog1.Filter =
        QStringLiteral("Executable Files (*.exe, *.bat)|*.exe;*.bat|All Files (*.*)|*.*");
    if (CmDialog1.ShowOpen(this))
        ui.Text2->setText(CommandLineOf(CmDialog1.FileName));
}
