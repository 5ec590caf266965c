#include "splash.h"

#include "program_sound.h"

#include <QTimer>

frmStart::frmStart(const QString &programFolder) : m_programFolder(programFolder)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void frmStart::Load()
{
    QTimer::singleShot(4000, this, &QWidget::close);
    show();
    PlayProgramSound(m_programFolder, QStringLiteral("tech.wav"));
}
