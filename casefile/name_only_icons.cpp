/*
 * Fetches one folder and one file icon at construction, then answers each request from those and
 * from the file's name.
 */
#include "name_only_icons.h"

#include <QFileIconProvider>
#include <QFileInfo>

NameOnlyIcons::NameOnlyIcons()
{
    const QFileIconProvider standard;
    m_folder = standard.icon(QAbstractFileIconProvider::Folder);
    m_file = standard.icon(QAbstractFileIconProvider::File);
}

QIcon NameOnlyIcons::icon(const QFileInfo &info) const
{
    return info.isDir() ? m_folder : m_file;
}

QString NameOnlyIcons::type(const QFileInfo &info) const
{
    if (info.isDir())
        return QStringLiteral("Folder");
    // Matches name patterns only, without opening the file. If none matches, "a.qzz" becomes "qzz
    // File" and a name without a suffix "File".
    const QList<QMimeType> byName = m_types.mimeTypesForFileName(info.fileName());
    if (!byName.isEmpty())
        return byName.constFirst().comment();
    return info.suffix().isEmpty() ? QStringLiteral("File")
                                   : QStringLiteral("%1 File").arg(info.suffix());
}
