#include "picture_file.h"

#include <QFile>
#include <QImageReader>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 BytesPerPixel = 4;
constexpr qint64 BytesPerMegabyte = 1024 * 1024;

bool FitsAllocationLimit(QSize size)
{
    const qint64 limit = qint64(QImageReader::allocationLimit()) * BytesPerMegabyte;
    return limit == 0 || qint64(size.width()) * size.height() * BytesPerPixel <= limit;
}

} // namespace

QImage ReadPictureFile(const QString &path)
{
    // O_NONBLOCK: should the path name a FIFO after all, opening it does not wait for a writer.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return {};
    struct stat status {};
    QFile file;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return {};
    }
    QImageReader reader(&file);
    const QSize size = reader.size();
    if (!size.isValid() || !FitsAllocationLimit(size))
        return {};
    return reader.read();
}
