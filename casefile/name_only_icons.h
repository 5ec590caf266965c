#pragma once

#include <QAbstractFileIconProvider>
#include <QIcon>
#include <QMimeDatabase>

// Icons and type names for a file dialog's listing, told from the names alone. Qt's own
// provider reads a file to guess its type, and on Linux closing any descriptor of a file drops
// every POSIX lock the process holds on it: SQLite's locks on the case store included.
class NameOnlyIcons : public QAbstractFileIconProvider {
public:
    NameOnlyIcons();

    // Called on the dialog's listing thread: reads only what the constructor made.
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;
    using QAbstractFileIconProvider::icon;

private:
    QIcon m_folder;
    QIcon m_file;
    QMimeDatabase m_types;
};
