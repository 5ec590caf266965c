#pragma once

#include <QLockFile>
#include <QString>

// One running copy per program folder. A lock left by a crashed copy is taken over.
class SingleInstance {
public:
    explicit SingleInstance(const QString &programFolder);
    bool isFirst() const { return m_first; }

private:
    QLockFile m_lock;
    bool m_first = false;
};
