#pragma once

#include <QObject>

class Qel;
class QWidget;

// The six edit commands, on the focused control of the main window's active child window.
class EditCommands : public QObject {
    Q_OBJECT
public:
    explicit EditCommands(Qel &qel);

    // The focused text box of the active child window; none when the focus is elsewhere.
    QWidget *EditTarget() const;
    void CutText();
    void CopyText();
    void PasteText();
    void SelectAllText();
    void DeleteSelectedText();
    void InsertDateTime();

private:
    Qel &m_qel;
};
