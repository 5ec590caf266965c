#include "pair_list_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir &Folder()
{
    static QTemporaryDir folder;
    return folder;
}

bool HoldsALineBreak(const QList<ValuePair> &pairs)
{
    for (const ValuePair &pair : pairs)
        for (const QString &value : {pair.first, pair.second})
            if (value.contains(u'\r') || value.contains(u'\n'))
                return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    return 0;
}

// Any bytes as a list file: once written, a list reads back as it was written and holds no
// line break inside a value (those are written as blanks; leading blanks are not kept).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = Folder().filePath(QStringLiteral("list"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    PairListFile list(path, QStringLiteral("Create?"));
    if (list.save(list.load()) != PairListFile::SaveResult::Saved)
        std::abort();
    const QList<ValuePair> written = list.load();
    if (HoldsALineBreak(written) || list.save(written) != PairListFile::SaveResult::Saved ||
        list.load() != written)
        std::abort();
    return 0;
}
