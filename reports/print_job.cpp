#include "print_job.h"

#include "print_font.h"
#include "qel.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

const QString WritingText = QStringLiteral("Writing %1...");

// The chosen file, or the first "name-2.pdf", "name-3.pdf"... beside it that neither this run
// wrote nor exists.
QString FreeFileName(const QString &chosen, const QStringList &written)
{
    const QFileInfo file(chosen);
    if (!written.contains(file.absoluteFilePath()))
        return file.absoluteFilePath();
    const QString suffix = file.suffix().isEmpty() ? QString() : '.' + file.suffix();
    for (int number = 2;; ++number) {
        const QString candidate = file.absoluteDir().filePath(
            QStringLiteral("%1-%2%3").arg(file.completeBaseName()).arg(number).arg(suffix));
        if (!written.contains(candidate) && !QFileInfo::exists(candidate))
            return candidate;
    }
}

} // namespace

bool PrinterSetUp(const QPrinter &printer)
{
    return !printer.outputFileName().isEmpty() || !QPrinterInfo::availablePrinterNames().isEmpty();
}

PrintJob::PrintJob(Qel &qel) : m_qel(qel) {}

PrintJob::~PrintJob()
{
    end();
}

QPrinter &PrintJob::printer()
{
    return m_qel.CommonDialog1().printer();
}

QPainter *PrintJob::painter()
{
    if (m_state == State::NotStarted)
        m_state = start() ? State::Active : State::Failed;
    return m_state == State::Active ? &m_painter : nullptr;
}

bool PrintJob::start()
{
    QPrinter &target = printer();
    const bool toFile = target.outputFormat() == QPrinter::PdfFormat;
    // Qt keeps a PDF printer without a file active for good once a job tries it, and every
    // later printout would then fail.
    if (toFile && target.outputFileName().isEmpty())
        return false;
    if (toFile) {
        m_chosenFile = target.outputFileName();
        const QString file = FreeFileName(m_chosenFile, m_qel.CommonDialog1().PrintedFiles);
        target.setOutputFileName(file);
        m_qel.Status->setText(WritingText.arg(QDir::toNativeSeparators(file)));
    }
    if (!m_painter.begin(&target)) {
        finish();
        return false;
    }
    if (toFile)
        m_qel.CommonDialog1().PrintedFiles << target.outputFileName();
    m_painter.setFont(PrintFont());
    return true;
}

bool PrintJob::end()
{
    switch (m_state) {
    case State::NotStarted:
    case State::Ended:
        return true;
    case State::Failed:
        return false;
    case State::Active:
        break;
    }
    const bool ended = m_painter.end();
    finish();
    m_state = ended ? State::Ended : State::Failed;
    return ended;
}

// The printer goes back to the file the user chose, and the status line no longer names it.
void PrintJob::finish()
{
    if (m_chosenFile.isEmpty())
        return;
    printer().setOutputFileName(m_chosenFile);
    m_qel.Status->setText(QString());
}
