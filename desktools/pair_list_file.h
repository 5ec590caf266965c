#pragma once

#include <QList>
#include <QPair>
#include <QString>

// One entry of a tool window's list: the shown value and the value kept with it.
using ValuePair = QPair<QString, QString>;

// The text file a tool window keeps its list in: each entry is two lines, first value then
// second value, each ending in CR LF.
class PairListFile {
public:
    PairListFile(QString path, QString createQuestion);

    QString path() const { return m_path; }

    // The file's entries in file order, without those whose second value is empty. A missing
    // file, or one that ends inside a pair, asks whether to create it; the entries read before
    // stay either way.
    QList<ValuePair> load() const;
    // Replaces the file with exactly these entries; false when it could not be written.
    bool save(const QList<ValuePair> &entries) const;

private:
    QString m_path;
    QString m_createQuestion;
};

// The launcher's programs: title and command line.
PairListFile AddInListFile(const QString &programFolder);
// The bookmarks: display text and last name.
PairListFile BookmarkListFile(const QString &programFolder);
