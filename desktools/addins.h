#pragma once

#include "edit_addins.h"
#include "pair_list_file.h"
#include "ui_addins.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QMdiSubWindow;
class Qel;

// "Frequently Used Applications": a list of programs the user starts often, kept in
// qel_221.add from the window's load to its close.
class Addins : public QWidget {
    Q_OBJECT
public:
    // The load: places the window and reads its list; the window stays hidden until shown.
    explicit Addins(Qel &qel);

    QMdiSubWindow *subWindow() const { return m_subWindow; }
    // Visible, in front, with the focus in the list.
    void showWindow();
    // Closes the frame; the close writes the list.
    void closeWindow();
    // The selected entry; -1 for none.
    int selectedIndex() const;
    // The editor while it is open.
    EditAddIns *editor() const { return m_editor; }

    void RemoveAddIn();
    void LaunchAddIn();

    Ui::Addins ui;
    QTimer Timer1;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LoadAddInList();
    void SaveAddInList();
    void Timer1_Timer();
    void List1_Click();
    void List1_DblClick();
    void Command1_Click();
    void Command5_Click();
    void showEditor();
    void setEntryCommandsEnabled(bool enabled);
    // Starts the entry's program without waiting for it; false when it could not be started.
    bool startEntry(int index) const;

    Qel &m_qel;
    PairListFile m_listFile;
    QMdiSubWindow *m_subWindow = nullptr;
    QPointer<EditAddIns> m_editor;
};

// Tools "&QEL Add-Ins" shows the launcher, creating it when it is not open.
void ConnectAddins(Qel &qel);
