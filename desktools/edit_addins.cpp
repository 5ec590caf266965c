#include "edit_addins.h"

#include "addins.h"
#include "command_state.h"
#include "dialog_buttons.h"
#include "message_box.h"
#include "qel.h"
#include "tool_window.h"
#include "twips.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace {

const QString Caption = QStringLiteral("Editing The Addins Menu");
const QString CommandLineTip = QStringLiteral(
    "The program and its arguments, separated by blanks. Put a part that holds blanks in "
    "double quotes; inside quotes, write a double quote as three: \"\"\".");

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
    buildControls();
    const int index = qel.state().SharedChoice;
    if (index != -1) {
        Text1->setText(addins.List1->item(index)->text());
        Text2->setText(addins.List2->item(index)->text());
    }
}

void EditAddIns::buildControls()
{
    setWindowTitle(Caption);
    setFixedSize(twips(4695), twips(1935));
    move(twips(1140), twips(1515));

    auto titleLabel = new QLabel(QStringLiteral("Application Title"), this);
    titleLabel->setFont(ToolWindowFont());
    titleLabel->setGeometry(twips(120), twips(60), twips(3000), twips(255));
    Text1 = new QLineEdit(this);
    Text1->setMaxLength(std::numeric_limits<int>::max());
    Text1->setGeometry(twips(120), twips(300), twips(4395), twips(315));
    auto commandLabel = new QLabel(QStringLiteral("Command Line"), this);
    commandLabel->setFont(ToolWindowFont());
    commandLabel->setGeometry(twips(120), twips(660), twips(3000), twips(255));
    Text2 = new QLineEdit(this);
    Text2->setMaxLength(std::numeric_limits<int>::max());
    Text2->setToolTip(CommandLineTip);
    Text2->setGeometry(twips(120), twips(900), twips(3855), twips(315));
    Command3 = new QPushButton(QStringLiteral("..."), this);
    Command3->setFont(ToolWindowFont());
    Command3->setGeometry(twips(4020), twips(930), twips(495), twips(255));
    auto rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(twips(60), twips(1290), twips(4575), twips(30));
    Command1 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command2 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setGeometry(twips(2160), twips(1410), twips(1140), twips(375));
    Command2->setGeometry(twips(3375), twips(1410), twips(1140), twips(375));
    for (QPushButton *button : {Command1, Command2})
        button->setFont(ToolWindowFont());
    PressFocusedButtonOnEnter(this);

    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Text1);
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Command3);
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(Command2, &QPushButton::clicked, this, &EditAddIns::StoreAddInEntry);
    connect(Command3, &QPushButton::clicked, this, &EditAddIns::Command3_Click);
    connect(Text2, &QLineEdit::returnPressed, this, &EditAddIns::StoreAddInEntry);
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
    if (Text1->text().isEmpty()) {
        MsgBox(QStringLiteral("Application must have a title"));
        Text1->setFocus();
        return;
    }
    if (Text2->text().isEmpty()) {
        MsgBox(QStringLiteral("Application must have a command line"));
        Text2->setFocus();
        return;
    }
    const int index = m_qel.state().SharedChoice;
    if (index == -1) {
        m_addins.List1->addItem(Text1->text());
        m_addins.List2->addItem(Text2->text());
    } else {
        m_addins.List1->item(index)->setText(Text1->text());
        m_addins.List2->item(index)->setText(Text2->text());
    }
    accept();
}

void EditAddIns::Command3_Click()
{
    CmDialog1.DialogTitle = QStringLiteral("Searching For EXE Files");
    CmDialog1.Filter =
        QStringLiteral("Executable Files (*.exe, *.bat)|*.exe;*.bat|All Files (*.*)|*.*");
    if (CmDialog1.ShowOpen(this))
        Text2->setText(CommandLineOf(CmDialog1.FileName));
}
