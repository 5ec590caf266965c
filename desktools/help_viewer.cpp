/*
 * Shows an HTML help file in a text browser and brings the window forward. A failed open puts a
 * plain-text message in the same page, so the caller gets no result to check.
 */
#include "help_viewer.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTextBrowser>

namespace {

const QString CannotOpen = QStringLiteral("Cannot open the help file %1.");
const QString ViewerTitle = QStringLiteral("Help");

} // namespace

HelpViewer::HelpViewer(QWidget *owner) : QWidget(owner, Qt::Window)
{
    // Qt::Window keeps this a top-level window; with an owner alone it would be embedded in it.
    ui.setupUi(this);
}

void HelpViewer::showContents(const QString &helpFile)
{
    QFile file(helpFile);
    if (file.open(QIODevice::ReadOnly)) {
        ui.page->setHtml(QString::fromUtf8(file.readAll()));
        setWindowTitle(ui.page->documentTitle().isEmpty() ? ViewerTitle : ui.page->documentTitle());
    } else {
        ui.page->setPlainText(CannotOpen.arg(QDir::toNativeSeparators(helpFile)));
        setWindowTitle(ViewerTitle);
    }
    // The contents stand at the top of the help file.
    ui.page->verticalScrollBar()->setValue(0);
    show();
    raise();
    activateWindow();
}
