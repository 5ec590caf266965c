#include "pair_list_file.h"

#include "message_box.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

const QByteArray LineEnd = QByteArrayLiteral("\r\n");
const QString CreateTitle = QStringLiteral("Error");

// The lines of the file; the last one may lack its line end. A lone LF ends a line too, so a
// file touched by a Linux editor still reads.
QList<QByteArray> Lines(const QByteArray &content)
{
    QList<QByteArray> lines = content.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

// A whole line is one value, commas and quotes included, so that every saved value reads back;
// only the blanks before it are dropped.
QString Value(const QByteArray &line)
{
    qsizetype start = 0;
    while (start < line.size() && line.at(start) == ' ')
        ++start;
    return QString::fromLocal8Bit(line.mid(start));
}

// Appends the file's complete pairs; false when the file cannot be read or ends inside a pair.
bool ReadPairs(const QString &path, QList<ValuePair> &entries)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = Lines(file.readAll());
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        const QString second = Value(lines.at(i + 1));
        if (!second.isEmpty())
            entries.append({Value(lines.at(i)), second});
    }
    return lines.size() % 2 == 0;
}

const QString NotSavedText = QStringLiteral("The list could not be saved to %1.");

bool WriteFile(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(content);
    return file.commit();
}

} // namespace

PairListFile::PairListFile(QString path, QString createQuestion)
    : m_path(std::move(path)), m_createQuestion(std::move(createQuestion))
{
}

QList<ValuePair> PairListFile::load() const
{
    QList<ValuePair> entries;
    while (!ReadPairs(m_path, entries)) {
        if (MsgBox(m_createQuestion, MsgBoxStyle::YesNo, CreateTitle) != MsgBoxAnswer::Yes)
            break;
        // A new file that cannot be written would only bring the question back.
        if (!WriteFile(m_path, LineEnd + LineEnd))
            break;
    }
    return entries;
}

bool PairListFile::save(const QList<ValuePair> &entries) const
{
    QByteArray content;
    for (const ValuePair &entry : entries)
        content += entry.first.toLocal8Bit() + LineEnd + entry.second.toLocal8Bit() + LineEnd;
    if (WriteFile(m_path, content))
        return true;
    // The list is written as its window closes: a loss must not pass unseen.
    MsgBox(NotSavedText.arg(QDir::toNativeSeparators(m_path)), MsgBoxStyle::Critical);
    return false;
}

PairListFile AddInListFile(const QString &programFolder)
{
    return {QDir(programFolder).filePath(QStringLiteral("qel_221.add")),
            QStringLiteral("File Not Found, qel_221.Add... Create?")};
}

PairListFile BookmarkListFile(const QString &programFolder)
{
    return {QDir(programFolder).filePath(QStringLiteral("qel_221.bmk")),
            QStringLiteral("File Not Found, qel_221.bmk... Create?")};
}
