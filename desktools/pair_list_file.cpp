#include "pair_list_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

const QByteArray LineEnd = QByteArrayLiteral("\r\n");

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
QByteArray ValueBytes(const QByteArray &line)
{
    qsizetype start = 0;
    while (start < line.size() && line.at(start) == ' ')
        ++start;
    return line.mid(start);
}

// UTF-8 where the bytes are UTF-8; an older file's 8-bit text is read as Latin-1.
QString Decoded(const QByteArray &bytes, bool *latin1)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString text = utf8.decode(bytes);
    *latin1 = utf8.hasError();
    return *latin1 ? QString::fromLatin1(bytes) : text;
}

bool ReadFile(const QString &path, QByteArray *content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *content = file.readAll();
    return true;
}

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

QList<ValuePair> PairListFile::load()
{
    QList<ValuePair> entries;
    m_latin1Lines.clear();
    m_notCreated.reset();
    const auto value = [this](const QByteArray &line) {
        const QByteArray bytes = ValueBytes(line);
        bool latin1 = false;
        const QString text = Decoded(bytes, &latin1);
        if (latin1)
            m_latin1Lines.insert(text, bytes);
        return text;
    };
    QByteArray content;
    m_incomplete = !ReadFile(m_path, &content);
    if (m_incomplete)
        return entries;
    const QList<QByteArray> lines = Lines(content);
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        const QString second = value(lines.at(i + 1));
        if (!second.isEmpty())
            entries.append({value(lines.at(i)), second});
    }
    m_incomplete = lines.size() % 2 != 0;
    return entries;
}

bool PairListFile::create(const QList<ValuePair> &entries)
{
    if (WriteFile(m_path, LineEnd + LineEnd))
        return true;
    m_notCreated = entries;
    return false;
}

// A value is written as it shows: a line break pasted into it would split the pair.
QByteArray PairListFile::encoded(const QString &value) const
{
    QString line = value;
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const auto readAs = m_latin1Lines.constFind(line);
    return readAs != m_latin1Lines.cend() ? *readAs : line.toUtf8();
}

PairListFile::SaveResult PairListFile::save(const QList<ValuePair> &entries)
{
    QByteArray content;
    for (const ValuePair &entry : entries)
        content += encoded(entry.first) + LineEnd + encoded(entry.second) + LineEnd;
    QByteArray held;
    if (ReadFile(m_path, &held) && held == content)
        return SaveResult::Saved;
    if (m_notCreated == entries)
        return SaveResult::NotCreated;
    return WriteFile(m_path, content) ? SaveResult::Saved : SaveResult::NotWritten;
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
