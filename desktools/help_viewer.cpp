#include "help_viewer.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

const QString CannotOpen = QStringLiteral("Cannot open the help file %1.");
const QString ViewerTitle = QStringLiteral("Help");

} // namespace

HelpViewer::HelpViewer(QWidget *owner) : QWidget(owner, Qt::Window), m_page(new QTextBrowser(this))
{
    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_page);
    resize(560, 480);
}

void HelpViewer::showContents(const QString &helpFile)
{
    QFile file(helpFile);
    if (file.open(QIODevice::ReadOnly)) {
        m_page->setHtml(QString::fromUtf8(file.readAll()));
        setWindowTitle(m_page->documentTitle().isEmpty() ? ViewerTitle : m_page->documentTitle());
    } else {
        m_page->setPlainText(CannotOpen.arg(QDir::toNativeSeparators(helpFile)));
        setWindowTitle(ViewerTitle);
    }
    // The contents stand at the top of the help file.
    m_page->verticalScrollBar()->setValue(0);
    show();
    raise();
    activateWindow();
}
