/*
 * Explains in words for the user why a store cannot be used, at two moments. Before SQLite touches
 * the file, StoreFileProblem looks at its kind and first bytes and returns none where opening may
 * go ahead. After a statement has failed, StoreFailure takes the codes from the SQLite handle,
 * reduces them to one cause and adds SQLite's own text. The sentences begin with "it", so the
 * caller has to name the file.
 */
#include "store_problem.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The length is given because the terminating NUL belongs to the header: 15 characters and the NUL
// make 16 bytes.
const QByteArray SqliteHeader("SQLite format 3\0", 16);
// The Windows program kept its cases in a Jet or ACE (Access) database; its name stands at byte 4.
const QByteArray JetHeaders[] = {QByteArrayLiteral("Standard Jet DB"),
                                 QByteArrayLiteral("Standard ACE DB")};
constexpr int JetNameOffset = 4;

const QString WindowsProgramText =
    QStringLiteral("it is a case file of the Windows program (a Jet/Access database), which this "
                   "program does not read. The README, under \"What it does not do\", says how to "
                   "get the cases out of it.");

QString SystemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The driver hands out its handle as a QVariant, so the type name is compared before the pointer
// is read from it. On null, StoreFailure falls back to the code in the QSqlError and has no system
// error to report.
sqlite3 *Handle(const QSqlDatabase &db)
{
    if (!db.isValid() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

} // namespace

std::optional<QString> StoreFileProblem(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat link;
    // lstat looks at the link itself, stat below at what it leads to. A name that lstat finds and
    // stat does not is therefore a dangling link, not a missing file.
    if (::lstat(name.constData(), &link) != 0)
        return std::nullopt;
    struct stat target;
    if (::stat(name.constData(), &target) != 0) {
        if (S_ISLNK(link.st_mode) && errno == ENOENT)
            return QStringLiteral("it is a link to %1, which does not exist.")
                .arg(QDir::toNativeSeparators(QFile::symLinkTarget(path)));
        return QStringLiteral("it cannot be read (%1).").arg(SystemText(errno));
    }
    if (S_ISDIR(target.st_mode))
        return QStringLiteral("it is a folder, not a file.");
    if (!S_ISREG(target.st_mode))
        return QStringLiteral("it is not an ordinary file.");
    // Opened without waiting, and the kind checked again on the open file: a FIFO put in its
    // place meanwhile must not hold the program.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return QStringLiteral("it cannot be read (%1).").arg(SystemText(errno));
    // Enough for both comparisons below: the longer Jet name ends at byte 4 + 15 = 19, the SQLite
    // header at byte 16.
    QByteArray head(64, '\0');
    struct stat opened {};
    const bool regular = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
    const ssize_t got = regular ? ::read(fd, head.data(), head.size()) : -1;
    // Kept before close, which may overwrite errno.
    const int readError = errno;
    ::close(fd);
    if (!regular)
        return QStringLiteral("it is not an ordinary file.");
    if (got < 0)
        return QStringLiteral("it cannot be read (%1).").arg(SystemText(readError));
    // Cut to what was read, so that the zero bytes of the buffer don't count as content. A file of
    // 10 bytes leaves 10 here and fails the header test.
    head.truncate(got);
    // An empty file holds nothing to lose; it becomes a new store.
    if (head.isEmpty())
        return std::nullopt;
    for (const QByteArray &jet : JetHeaders)
        if (head.mid(JetNameOffset, jet.size()) == jet)
            return WindowsProgramText;
    if (!head.startsWith(SqliteHeader))
        return QStringLiteral("it is not a case file.");
    return std::nullopt;
}

// Call this before anything else runs on the connection: the handle keeps the codes of its most
// recent call, not those belonging to the error passed in.
QString StoreFailure(const QSqlDatabase &db, const QSqlError &error)
{
    int code = error.nativeErrorCode().toInt();
    int systemError = 0;
    if (sqlite3 *handle = Handle(db)) {
        code = sqlite3_extended_errcode(handle);
        systemError = sqlite3_system_errno(handle);
    }
    // Extended codes carry the primary one in their low byte: 1544 (SQLITE_READONLY_DIRECTORY) &
    // 0xff is 8, SQLITE_READONLY.
    const int primary = code & 0xff;
    // SQLite keeps the system's error of its last failed open, read or write only.
    if (primary != SQLITE_CANTOPEN && primary != SQLITE_IOERR)
        systemError = 0;
    QString cause;
    // The system error can decide where SQLite's code is vague: SQLITE_CANTOPEN with EACCES
    // becomes "cannot be written", and without a known system error "cannot be opened".
    if (primary == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT)
        cause = QStringLiteral("there is no space left on its disk");
    else if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        cause = QStringLiteral("it is locked by another program");
    else if (primary == SQLITE_READONLY || primary == SQLITE_PERM || systemError == EACCES ||
             systemError == EPERM || systemError == EROFS)
        cause = QStringLiteral("it cannot be written");
    else if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
        cause = QStringLiteral("it is damaged or not a case file");
    else
        cause = QStringLiteral("it cannot be opened");
    QString detail = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    if (systemError != 0)
        detail += QStringLiteral(": ") + SystemText(systemError);
    // Both texts go in with one arg call, so a "%1" inside the detail is not taken for a
    // placeholder.
    return QStringLiteral("%1 (%2).").arg(cause, detail);
}
