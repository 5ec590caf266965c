#include "single_instance.h"

#include <QDir>

SingleInstance::SingleInstance(const QString &programFolder)
    : m_lock(QDir(programFolder).filePath(QStringLiteral("qel_221.lock")))
{
    // A lock whose owner is gone is stale; no running copy counts as old.
    m_lock.setStaleLockTime(0);
    // Only another running copy stops this one; a folder we may not lock is the store's concern.
    m_first = m_lock.tryLock(0) || m_lock.error() != QLockFile::LockFailedError;
}
