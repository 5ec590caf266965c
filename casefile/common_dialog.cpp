#include "common_dialog.h"

#include "name_only_icons.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

QStringList NameFilters(const QString &filter)
{
    const QStringList parts = filter.split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
        // On Linux a name need not hold a dot, and "*.*" would hide the names without one.
        patterns.replaceInStrings(QStringLiteral("*.*"), QStringLiteral("*"));
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(' '));
    }
    return filters;
}

CommonDialog::CommonDialog() = default;
CommonDialog::~CommonDialog() = default;

QPrinter &CommonDialog::printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

bool CommonDialog::ShowOpen(QWidget *parent)
{
    return showFileDialog(Kind::Open, parent);
}

bool CommonDialog::ShowSave(QWidget *parent)
{
    return showFileDialog(Kind::Save, parent);
}

bool CommonDialog::ShowPrinter(QWidget *parent)
{
    if (m_responder)
        return m_responder(Kind::Printer, *this);
    QPrintDialog dialog(&printer(), parent);
    if (!DialogTitle.isEmpty())
        dialog.setWindowTitle(DialogTitle);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Copies and page range offered there are not ours to read.
    printer().setCopyCount(1);
    printer().setPrintRange(QPrinter::AllPages);
    printer().setPageRanges({});
    return true;
}

bool CommonDialog::showFileDialog(Kind kind, QWidget *parent)
{
    if (m_responder)
        return m_responder(kind, *this);
    // Declared first: the dialog's listing thread uses it until the dialog is gone.
    NameOnlyIcons icons;
    QFileDialog dialog(parent, DialogTitle);
    // Qt's own dialog, so that the listing goes through the icons above; a save asks before it
    // replaces a file.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontUseCustomDirectoryIcons |
                      QFileDialog::HideNameFilterDetails);
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(kind == Kind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(kind == Kind::Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The captions carry their patterns already; the patterns themselves stay out of sight.
    dialog.setNameFilters(NameFilters(Filter));
    if (!FileName.isEmpty())
        dialog.selectFile(FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = dialog.selectedFiles().constFirst();
    return true;
}
