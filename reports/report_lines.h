#pragma once

#include <QString>
#include <QStringList>

class Qel;
namespace Ui {
class Page1;
class Page2;
class Page3;
class Page4;
class Page5;
class Page6;
} // namespace Ui

// The boxes of the six case pages that the case report reads, exactly as they show.
struct ReportPages {
    const Ui::Page1 &page1;
    const Ui::Page2 &page2;
    const Ui::Page3 &page3;
    const Ui::Page4 &page4;
    const Ui::Page5 &page5;
    const Ui::Page6 &page6;
};

ReportPages PagesOf(Qel &qel);

// lead, the name padded with blanks to width, ": ", then the value (also when it is empty).
QString LabelledLine(const QString &lead, const QString &name, int width, const QString &value);

// The lines of a multi-line box: one per line break, one empty line for an empty box.
QStringList BlockText(const QString &text);

// A line of count "-".
QString Rule(int count);

// The maker's notice line of the report's header and of the invoice.
QString MakerNotice();
// The five lines above every section; pageNumber counts the sections of one job from 1.
QStringList ReportHeader(int pageNumber);
QString ReportPageNumber(int pageNumber);

constexpr int ReportSectionCount = 8;
// Section 1 to 8, read from the boxes now; every section ends with an empty line.
QStringList ReportSection(int section, const ReportPages &pages);

// The rule of 63 "-" and the empty line that stand before the header of sections 2 to 8.
QStringList SectionSeparator();
