#include "single_instance.h"

#include <QDir>

SingleInstance::SingleInstance(const QString &programFolder)
    : m_lock(QDir(programFolder).filePath(QStringLiteral("qel_221.lock")))
{
    // A lock whose owner is gone is stale; no running copy counts as old.
    m_lock.setStaleLockTime(0);
    m_first = m_lock.tryLock(0);
}
