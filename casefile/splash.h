#pragma once

#include <QWidget>

// The splash window: shown at start for 4000 ms with the start sound.
class frmStart : public QWidget {
    Q_OBJECT
public:
    explicit frmStart(const QString &programFolder);
    void Load();

private:
    QString m_programFolder;
};
