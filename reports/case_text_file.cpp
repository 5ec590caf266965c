#include "case_text_file.h"

#include "message_box.h"
#include "page6.h"
#include "qel.h"
#include "report_lines.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringEncoder>
#include <memory>

namespace {

QString StatusLine(const QString &name, const QString &value)
{
    return LabelledLine(QStringLiteral(" "), name, 16, value);
}

// A greyed box counts as not ticked.
bool Ticked(const QCheckBox *box)
{
    return box->checkState() == Qt::Checked;
}

QStringList CaseStatusBlock(const Ui::Page6 &p)
{
    QString ticked;
    if (Ticked(p.Check1))
        ticked = p.Check1->text();
    if (Ticked(p.Check2))
        ticked += " & " + p.Check2->text();
    return {StatusLine("Total Cases", p.txtTotalCases->text()),
            StatusLine("Cases Finished", p.txtCasesFinished->text()),
            StatusLine("Success Rate", p.txtSuccess->text()),
            QString(),
            StatusLine("Case Status", p.lblStatus->text()),
            ticked,
            QString(),
            QString()};
}

// A file at path is replaced only once the whole text has landed beside it, so a full disk
// leaves an earlier file whole. A device is written in place: a new file renamed over it would
// replace the device itself. Returns the reason of a failure, empty on success.
QString WriteLines(const QString &path, const QStringList &lines)
{
    QStringEncoder encode(QStringConverter::System);
    QByteArray text;
    for (const QString &line : lines)
        text += encode(line + QStringLiteral("\r\n"));
    const QFileInfo target(path);
    std::unique_ptr<QFileDevice> file;
    if (target.exists() && !target.isFile() && !target.isDir())
        file = std::make_unique<QFile>(path);
    else
        file = std::make_unique<QSaveFile>(path);
    // Unbuffered, and written on until a write fails outright: a short write carries no reason,
    // the write after it does.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file->errorString();
    for (qsizetype done = 0; done < text.size();) {
        const qint64 written = file->write(text.constData() + done, text.size() - done);
        if (written <= 0)
            return file->errorString();
        done += written;
    }
    if (auto saved = dynamic_cast<QSaveFile *>(file.get()); saved && !saved->commit())
        return saved->errorString();
    return {};
}

} // namespace

QStringList CaseTextLines(const ReportPages &pages)
{
    QStringList lines = ReportHeader(1) + ReportSection(1, pages);
    for (int section = 2; section <= ReportSectionCount; ++section)
        lines += SectionSeparator() + ReportHeader(section) + ReportSection(section, pages);
    return lines + SectionSeparator() + ReportHeader(ReportSectionCount + 1) +
           CaseStatusBlock(pages.page6);
}

void SaveCaseAs(Qel &qel)
{
    CommonDialog &dialog = qel.CommonDialog1();
    dialog.DialogTitle = QStringLiteral("Saving To File");
    dialog.Filter = QStringLiteral("Qel Files (*.qel)|*.qel|All Files (*.*)|*.*");
    if (!dialog.ShowSave(&qel))
        return;
    const QString failure = WriteLines(dialog.FileName, CaseTextLines(PagesOf(qel)));
    if (!failure.isEmpty())
        MsgBox(
            QStringLiteral("The Case Could Not Be Saved To %1\n\n%2").arg(dialog.FileName, failure),
            MsgBoxStyle::Critical);
}
