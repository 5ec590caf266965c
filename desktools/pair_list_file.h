#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

// One entry of a tool window's list: the shown value and the value kept with it.
using ValuePair = QPair<QString, QString>;

// The text file a tool window keeps its list in: each entry is two lines, first value then
// second value, each ending in CR LF. One object serves a window from its load to its save, so
// that what was read is written back as it was read.
class PairListFile {
public:
    PairListFile(QString path, QString createQuestion);

    QString path() const { return m_path; }

    // The file's entries in file order, without those whose second value is empty. A missing
    // file, or one that ends inside a pair, asks whether to create it; the entries read before
    // stay either way.
    QList<ValuePair> load();
    // Makes the file hold exactly these entries; false when it could not be written.
    bool save(const QList<ValuePair> &entries);

private:
    QByteArray encoded(const QString &value) const;

    QString m_path;
    QString m_createQuestion;
    // Values read from lines that are not UTF-8, with the bytes they were read from.
    QHash<QString, QByteArray> m_latin1Lines;
    // What the load gave when the file could not be created: the user has been told, and the
    // same list is not tried again.
    std::optional<QList<ValuePair>> m_notCreated;
};

// The launcher's programs: title and command line.
PairListFile AddInListFile(const QString &programFolder);
// The bookmarks: display text and last name.
PairListFile BookmarkListFile(const QString &programFolder);
