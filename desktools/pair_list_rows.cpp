#include "pair_list_rows.h"

#include "message_box.h"

#include <QDir>
#include <QListWidget>

namespace {

const QString CreateTitle = QStringLiteral("Error");
const QString NotCreatedText = QStringLiteral("The list file %1 cannot be written.");
const QString NotSavedText = QStringLiteral("The list could not be saved to %1.");

} // namespace

QList<ValuePair> ReadPairList(PairListFile &file)
{
    const QList<ValuePair> entries = file.load();
    if (!file.incomplete() ||
        MsgBox(file.createQuestion(), MsgBoxStyle::YesNo, CreateTitle) != MsgBoxAnswer::Yes)
        return entries;
    // Asking again could not help: say it once and go on with what was read.
    if (!file.create(entries))
        MsgBox(NotCreatedText.arg(QDir::toNativeSeparators(file.path())), MsgBoxStyle::Critical);
    return entries;
}

bool WritePairList(PairListFile &file, const QList<ValuePair> &entries)
{
    switch (file.save(entries)) {
    case PairListFile::SaveResult::Saved:
        return true;
    case PairListFile::SaveResult::NotCreated:
        // The user was told as the list was read.
        return false;
    case PairListFile::SaveResult::NotWritten:
        break;
    }
    // The list is written as its window closes: a loss must not pass unseen.
    MsgBox(NotSavedText.arg(QDir::toNativeSeparators(file.path())), MsgBoxStyle::Critical);
    return false;
}

void LoadRows(PairListFile &file, QListWidget *shown, QListWidget *kept)
{
    for (const ValuePair &entry : ReadPairList(file)) {
        shown->addItem(entry.first);
        kept->addItem(entry.second);
    }
}

void SaveRows(PairListFile &file, const QListWidget *shown, const QListWidget *kept)
{
    QList<ValuePair> entries;
    for (int row = 0; row < shown->count(); ++row)
        entries.append({shown->item(row)->text(), kept->item(row)->text()});
    WritePairList(file, entries);
}
