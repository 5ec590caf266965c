#pragma once

#include <QString>

// One running copy per program folder, and so per case file: an exclusive lock on the folder
// itself, held for the whole run. It needs no file of its own, so a folder where nothing can be
// created is locked too, and the system drops it when the copy ends, however it ends.
class SingleInstance {
public:
    explicit SingleInstance(const QString &programFolder);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    bool isFirst() const { return m_first; }
    // Why the folder could not be locked; empty when this is the first copy or another one runs.
    QString errorText() const { return m_error; }

private:
    int m_fd = -1;
    bool m_first = false;
    QString m_error;
};
