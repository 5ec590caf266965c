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
// that what was read is written back as it was read. It tells the user nothing: the window
// asks and reports what the file's results say.
class PairListFile {
public:
    PairListFile(QString path, QString createQuestion);

    QString path() const { return m_path; }
    // What the window asks when the load finds the file incomplete.
    QString createQuestion() const { return m_createQuestion; }

    // The file's entries in file order, without those whose second value is empty.
    QList<ValuePair> load();
    // After a load: true when the file was missing or ended inside a pair.
    bool incomplete() const { return m_incomplete; }
    // Makes the file an empty list; false when it could not be written. The entries are those
    // the window goes on with: saving them unchanged is then not tried again.
    bool create(const QList<ValuePair> &entries);

    enum class SaveResult {
        Saved,
        // Not tried: the file could not be created for these very entries.
        NotCreated,
        NotWritten,
    };
    // Makes the file hold exactly these entries.
    SaveResult save(const QList<ValuePair> &entries);

private:
    QByteArray encoded(const QString &value) const;

    QString m_path;
    QString m_createQuestion;
    // Values read from lines that are not UTF-8, with the bytes they were read from.
    QHash<QString, QByteArray> m_latin1Lines;
    bool m_incomplete = false;
    // The entries the file could not be created for.
    std::optional<QList<ValuePair>> m_notCreated;
};

// The launcher's programs: title and command line.
PairListFile AddInListFile(const QString &programFolder);
// The bookmarks: display text and last name.
PairListFile BookmarkListFile(const QString &programFolder);
