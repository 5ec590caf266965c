#include "password_hash.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

// The stored value comes from the case file, which anyone may have written. Input: the typed
// text, a NUL byte, then the stored value.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype split = bytes.indexOf('\0');
    const QString typed = QString::fromUtf8(split < 0 ? bytes : bytes.left(split));
    const QString stored = split < 0 ? QString() : QString::fromUtf8(bytes.mid(split + 1));
    const bool matches = PasswordMatches(typed, stored);
    // Without a stored password only the empty text opens the file.
    if (stored.isEmpty() && matches != typed.isEmpty())
        std::abort();
    return 0;
}
