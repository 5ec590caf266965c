#include "message_box.h"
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

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    // A file that ends inside a pair asks whether to create it anew: no one is there to say yes.
    SetMsgBoxResponder([](const QString &, int, const QString &) { return MsgBoxAnswer::No; });
    return 0;
}

// Any bytes as a list file: what is read, written and read again is the same list.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = Folder().filePath(QStringLiteral("list"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const PairListFile list(path, QStringLiteral("Create?"));
    const QList<ValuePair> read = list.load();
    if (!list.save(read) || list.load() != read)
        std::abort();
    return 0;
}
