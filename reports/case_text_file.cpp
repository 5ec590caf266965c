#include "case_text_file.h"

#include "message_box.h"
#include "page6.h"
#include "qel.h"
#include "report_lines.h"

#include <QFile>
#include <QStringEncoder>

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

bool WriteLines(const QString &path, const QStringList &lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QStringEncoder encode(QStringConverter::System);
    for (const QString &line : lines) {
        const QByteArray bytes = encode(line + QStringLiteral("\r\n"));
        if (file.write(bytes) != bytes.size())
            return false;
    }
    return file.flush();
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
    if (!WriteLines(dialog.FileName, CaseTextLines(PagesOf(qel))))
        MsgBox(QStringLiteral("The Case Could Not Be Saved To %1").arg(dialog.FileName),
               MsgBoxStyle::Critical);
}
