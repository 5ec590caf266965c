/*
 * Reads a picture only after a chain of checks, each of which gives a null image when it fails.
 * The path is compared with the forbidden files before anything is opened, then the opened file's
 * type is checked, then the picture's size, and only then is it decoded.
 */
#include "picture_file.h"

#include <QFile>
#include <QImageReader>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 BytesPerPixel = 4;
constexpr qint64 BytesPerMegabyte = 1024 * 1024;

// Reckons four bytes per pixel in 64 bits, so that large sides do not overflow an int. With a
// limit of 256 MB, 8192 x 8192 just fits. A limit of 0 means none.
bool FitsAllocationLimit(QSize size)
{
    const qint64 limit = qint64(QImageReader::allocationLimit()) * BytesPerMegabyte;
    return limit == 0 || qint64(size.width()) * size.height() * BytesPerPixel <= limit;
}

// Device and inode identify the file itself, so a symbolic or hard link to it is recognised too. A
// listed file that does not exist matches nothing.
bool SameFile(const struct stat &file, const QString &path)
{
    struct stat other {};
    return ::stat(QFile::encodeName(path).constData(), &other) == 0 &&
           other.st_dev == file.st_dev && other.st_ino == file.st_ino;
}

bool NamesOneOf(const QString &path, const QStringList &files)
{
    struct stat named {};
    if (::stat(QFile::encodeName(path).constData(), &named) != 0)
        return false;
    for (const QString &file : files)
        if (SameFile(named, file))
            return true;
    return false;
}

} // namespace

QImage ReadPictureFile(const QString &path, const QStringList &neverOpen)
{
    if (NamesOneOf(path, neverOpen))
        return {};
    // O_NONBLOCK: should the path name a FIFO after all, opening it does not wait for a writer.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return {};
    struct stat status {};
    QFile file;
    // Checks the descriptor rather than the path, which could name another file by now. Until
    // QFile has taken the descriptor over, it must be closed by hand.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return {};
    }
    QImageReader reader(&file);
    // Asks for the size without decoding the picture; one whose size cannot be told is refused.
    const QSize size = reader.size();
    if (!size.isValid() || !FitsAllocationLimit(size))
        return {};
    return reader.read();
}
