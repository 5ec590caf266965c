#pragma once

#include <QObject>

class QAction;
class QMenu;
class Qel;

// The menu bar and the four popups of the main window, by the names the rest of the program
// uses for them. A popup item triggers the same operation as its menu-bar twin.
class QelMenus : public QObject {
    Q_OBJECT
public:
    explicit QelMenus(Qel &qel);

    void ToggleStatusBar();
    void ToggleToolBar();
    // Qel.Toolbar1's click: runs the operation of the button with this number.
    void Toolbar1ButtonClick(int button);

    QMenu *mnuFile = nullptr;
    QAction *mnuNew = nullptr;
    QAction *mnuSave = nullptr;
    QAction *mnuPTF = nullptr;
    QAction *mnuDeleteRecord = nullptr;
    QAction *mnuPrint = nullptr;
    QAction *mnuPSetup = nullptr;
    QAction *mnuExit = nullptr;

    QMenu *mnuEdit = nullptr;
    QAction *mnuCut = nullptr;
    QAction *mnuCopy = nullptr;
    QAction *mnuPaste = nullptr;
    QAction *mnuSelectALl = nullptr;
    QAction *mnuDelete = nullptr;
    QAction *mnuDateTime = nullptr;

    QMenu *mnuView = nullptr;
    QAction *mnuStatusBar = nullptr;
    QAction *mnuToolBar = nullptr;

    QMenu *mnuSearch = nullptr;
    QAction *mnuNextP = nullptr;
    QAction *mnuLastP = nullptr;
    QAction *mnuSearchDB = nullptr;
    QAction *mnuNextR = nullptr;
    QAction *mnuPrevR = nullptr;

    QMenu *mnuTools = nullptr;
    QAction *mnuAddins = nullptr;
    QAction *mnuBookmarks = nullptr;
    QAction *mnuPasswords = nullptr;

    QMenu *mnuHelp = nullptr;
    QAction *mnuContents = nullptr;
    QAction *mnuAbout = nullptr;
    QAction *mnuDrovan = nullptr;

    // Background popup.
    QMenu *mnuPop1 = nullptr;
    QAction *mnuNew0 = nullptr;
    QAction *mnuAddins0 = nullptr;
    QAction *mnuPasswords0 = nullptr;
    QAction *mnuVtool1 = nullptr;
    QAction *mnuVStatus1 = nullptr;
    QAction *mnuExit0 = nullptr;

    // Record popup of the case pages.
    QMenu *mnuPop2 = nullptr;
    QAction *mnuNew1 = nullptr;
    QAction *mnuSave1 = nullptr;
    QAction *mnuDel1 = nullptr;
    QAction *mnuPrint1 = nullptr;
    QAction *mnuCut1 = nullptr;
    QAction *mnuCopy1 = nullptr;
    QAction *mnuPaste1 = nullptr;
    QAction *mnuSelectAll1 = nullptr;
    QAction *mnuSearch1 = nullptr;
    QAction *mnuAddins1 = nullptr;
    QAction *mnuBook1 = nullptr;
    QAction *mnuPass1 = nullptr;
    QAction *mnuExit1 = nullptr;

    // Status strip popup.
    QMenu *mnuPop4 = nullptr;
    QAction *mnuVStatus = nullptr;

    // Toolbar popup.
    QMenu *mnuPop5 = nullptr;
    QAction *mnuCust = nullptr;

private:
    void buildMenuBar();
    void buildPopups();
    void connectOperations();
    void connectViewItem(QAction *item, void (QelMenus::*toggle)());
    void CustomizeToolbar();
    QAction *toolbarTwin(int button) const;

    Qel &m_qel;
};
