/*
 * Opens the program folder and tries to lock it without waiting; the open descriptor carries the
 * lock until the destructor closes it.
 */
#include "single_instance.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QString CannotLockText =
    QStringLiteral("The program folder %1 cannot be locked (%2), so this copy cannot make sure "
                   "that it is the only one using the case file in it.");

} // namespace

SingleInstance::SingleInstance(const QString &programFolder)
{
    m_fd = ::open(QFile::encodeName(programFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
        m_first = true;
        return;
    }
    // Saved at once, since later calls may overwrite errno. EWOULDBLOCK from flock means that
    // another holder has the lock, so m_error stays empty.
    const int error = errno;
    if (m_fd < 0 || error != EWOULDBLOCK)
        m_error = CannotLockText.arg(QDir::toNativeSeparators(programFolder),
                                     QString::fromLocal8Bit(std::strerror(error)));
}

SingleInstance::~SingleInstance()
{
    if (m_fd >= 0)
        ::close(m_fd);
}
