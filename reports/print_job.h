#pragma once

#include <QPainter>
#include <QString>

class Qel;
class QPrinter;

// Every printout's answer when there is neither a printer queue nor a PDF file chosen in the
// printer dialog.
inline const QString NoPrinterText = QStringLiteral("There is no printer set up in control panel");

// A printer queue exists, or the printer writes a PDF file chosen in the printer dialog.
bool PrinterSetUp(const QPrinter &printer);

// One job on the program's printer, in the print font. It starts with its first mark, so a job
// that marks nothing hands nothing to the printer. A PDF file that an earlier job of this run
// wrote is never replaced: the job writes a numbered file beside it, and the status line names
// the file while it is written.
class PrintJob {
public:
    explicit PrintJob(Qel &qel);
    ~PrintJob();

    // Starts the job at the first call; null when it cannot start.
    QPainter *painter();
    QPrinter &printer();
    // Hands the job to the printer; false when the job failed. A job never started ends well.
    bool end();

private:
    enum class State { NotStarted, Active, Failed, Ended };

    bool start();
    void finish();

    Qel &m_qel;
    QPainter m_painter;
    State m_state = State::NotStarted;
    // The file the user chose; the job may write a numbered one beside it.
    QString m_chosenFile;
};
