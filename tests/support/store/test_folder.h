#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A temporary program folder: the store and every other file of one run live in it.
class TestFolder {
public:
    TestFolder();
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }
    QString storePath() const;

private:
    QTemporaryDir m_dir;
};
