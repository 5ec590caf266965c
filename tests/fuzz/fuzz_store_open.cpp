#include "case_schema.h"
#include "case_store.h"
#include "data_control.h"
#include "store_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

QTemporaryDir &Folder()
{
    static QTemporaryDir folder;
    return folder;
}

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
}

// Every table opened as the pages open theirs, then walked to its last row and back.
void WalkTables(CaseStore &store)
{
    std::vector<std::unique_ptr<DataControl>> tables;
    for (const TableDef &table : StoreTables()) {
        tables.push_back(std::make_unique<DataControl>(table.name));
        tables.back()->open(store);
        tables.back()->count();
        tables.back()->last();
        tables.back()->first();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    return 0;
}

// Any bytes as qel_221.dat, opened as the program opens it: refused with a cause and left as it
// was, or opened, walked and read through by the quick check.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QDir folder(Folder().path());
    const QString path = folder.filePath(CaseStore::FileName);
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + suffix);
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        file.write(bytes);
    }
    CaseStore store(folder.path());
    if (!store.open()) {
        if (store.errorText().isEmpty() || Contents(path) != bytes)
            std::abort();
        return 0;
    }
    WalkTables(store);
    QuickCheckProblem(path);
    return 0;
}
