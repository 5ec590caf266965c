#include "common_dialog.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

QStringList NameFilters(const QString &filter)
{
    const QStringList parts = filter.split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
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
    QFileDialog dialog(parent, DialogTitle);
    dialog.setAcceptMode(kind == Kind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(kind == Kind::Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(NameFilters(Filter));
    // The old save dialog replaced a chosen file without asking.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!FileName.isEmpty())
        dialog.selectFile(FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = dialog.selectedFiles().constFirst();
    return true;
}
