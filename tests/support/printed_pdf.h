#pragma once

#include <QList>
#include <QStringList>
#include <functional>

class QPrintDialog;
class QWidget;

// The width in points of one character of the printouts' fixed-pitch font (10-point Liberation
// Mono); a reader told it lays out every blank where it was printed.
constexpr double PrintPitch = 6;

// The sheets of a printed PDF as a user reads them with pdftotext -layout at that pitch: one
// list of lines per sheet, without the blanks that end a line, the empty lines that end a
// sheet, or the margin that every line of the sheet shares.
QList<QStringList> PrintedSheets(const QString &pdf);

// The columns of the first ":" of each line that has one.
QList<qsizetype> ColonColumns(const QStringList &lines);

// Runs steps on the next modal dialog of type T once it is open; steps must close it.
void WhenModalOpens(const char *className, std::function<void(QWidget &)> steps);
template <typename T> void WhenModalOpens(std::function<void(T &)> steps)
{
    WhenModalOpens(T::staticMetaObject.className(),
                   [steps](QWidget &dialog) { steps(static_cast<T &>(dialog)); });
}

// Chooses "Print to File (PDF)" with the given file in Qt's printer dialog and confirms it.
void ChoosePdfFile(QPrintDialog &dialog, const QString &pdf);
