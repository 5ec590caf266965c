/*
 * Lets tests drive a print dialog and read the resulting PDF back as text. WhenModalOpens is
 * called before the dialog is shown, because a modal dialog blocks its caller; its timer then
 * fires inside the dialog's event loop, where ChoosePdfFile can fill it in. PrintedSheets runs
 * pdftotext on the file, and ColonColumns measures alignment in the lines it returns.
 */
#include "printed_pdf.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QTimer>
#include <limits>

QList<QStringList> PrintedSheets(const QString &pdf)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-layout"), QStringLiteral("-fixed"), QString::number(PrintPitch),
                  pdf, QStringLiteral("-")});
    // Also false when pdftotext could not be started, so an empty result can mean a missing tool.
    if (!reader.waitForFinished())
        return {};
    // pdftotext ends every page with a form feed, which leaves an empty piece after the last one.
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split('\f');
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    QList<QStringList> sheets;
    for (const QString &page : pages) {
        QStringList lines = page.split('\n');
        qsizetype margin = std::numeric_limits<qsizetype>::max();
        for (QString &line : lines) {
            while (line.endsWith(' '))
                line.chop(1);
            // Trailing blanks are already gone, so the difference is the indent. Indents of 4 and
            // 6 give a margin of 4 and leave 0 and 2.
            if (!line.isEmpty())
                margin = qMin(margin, line.size() - line.trimmed().size());
        }
        for (QString &line : lines)
            line.remove(0, margin);
        while (!lines.isEmpty() && lines.constLast().isEmpty())
            lines.removeLast();
        sheets << lines;
    }
    return sheets;
}

QList<qsizetype> ColonColumns(const QStringList &lines)
{
    QList<qsizetype> columns;
    for (const QString &line : lines)
        if (line.contains(':'))
            columns << line.indexOf(':');
    return columns;
}

void WhenModalOpens(const char *className, std::function<void(QWidget &)> steps)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, className, steps] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->inherits(className))
            return;
        // Stopped before the steps run, since they may spin an event loop in which another tick
        // would start them again.
        poll->stop();
        poll->deleteLater();
        steps(*dialog);
    });
    poll->start(10);
}

void ChoosePdfFile(QPrintDialog &dialog, const QString &pdf)
{
    auto *printers = dialog.findChild<QComboBox *>(QStringLiteral("printers"));
    printers->setCurrentIndex(printers->findText(QStringLiteral("Print to File (PDF)")));
    dialog.findChild<QLineEdit *>(QStringLiteral("filename"))->setText(pdf);
    dialog.accept();
}
