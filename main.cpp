#include "desk_tools.h"
#include "program_sound.h"
#include "qel.h"
#include "reports.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/images/varrow.png")));
    bool closed = false;
    {
        Qel qel(QCoreApplication::applicationDirPath());
        ConnectReports(qel);
        ConnectDeskTools(qel);
        if (!qel.Load())
            return 0;
        QObject::connect(&qel, &Qel::ended, &app, &QCoreApplication::quit, Qt::QueuedConnection);
        app.exec();
        // Not so when the start-up password was not given: then the program ends at once.
        closed = !qel.isVisible();
    }
    // The window has closed, the store with it, and the folder's lock is free for a new copy:
    // the closing sound plays out.
    if (closed)
        PlayOutProgramSounds(std::chrono::seconds(2));
    return 0;
}
