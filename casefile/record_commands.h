#pragma once

#include <QObject>

class Qel;

// The five commands that create, store, delete and step through cases.
class RecordCommands : public QObject {
    Q_OBJECT
public:
    explicit RecordCommands(Qel &qel);

    void NewCase();
    // False when the case could not be stored; the pages then still hold it.
    bool SaveCase();
    void DeleteCase();
    void NextCase();
    void PreviousCase();

private:
    // Page1 in front and the page commands that follow from it.
    void turnToFirstPage();

    Qel &m_qel;
};
