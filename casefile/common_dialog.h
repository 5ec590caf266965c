#pragma once

#include <QStringList>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

// The main window's one open, save and printer dialog. Filters use the old "text|pattern|..."
// form. Cancel is a result (false), never an error, and leaves FileName as it was.
class CommonDialog {
public:
    enum class Kind { Open, Save, Printer };

    CommonDialog();
    ~CommonDialog();

    QString DialogTitle;
    QString Filter;
    QString FileName;

    bool ShowOpen(QWidget *parent);
    bool ShowSave(QWidget *parent);
    // The printer confirmed here, a queue or a PDF file, prints every later printout, once and
    // whole. The dialog carries DialogTitle, or Qt's own title when it is empty.
    bool ShowPrinter(QWidget *parent);
    QPrinter &printer();
    // The PDF files that this run's printouts wrote.
    QStringList PrintedFiles;

    // Lets a test answer in place of a person: return false for Cancel, or set FileName and
    // return true for OK. An empty responder restores the real dialogs.
    using Responder = std::function<bool(Kind kind, CommonDialog &dialog)>;
    void setResponder(Responder responder) { m_responder = std::move(responder); }

private:
    bool showFileDialog(Kind kind, QWidget *parent);

    Responder m_responder;
    std::unique_ptr<QPrinter> m_printer;
};

// "Windows Pictures (*.BMP, *.DIB)|*.bmp;*.dib|All Files (*.*)|*.*" as Qt name filters: each
// caption followed by its patterns, "*.*" read as every name.
QStringList NameFilters(const QString &filter);
