#include "desk_tools.h"
#include "qel.h"
#include "reports.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/images/varrow.png")));
    Qel qel(QCoreApplication::applicationDirPath());
    ConnectReports(qel);
    ConnectDeskTools(qel);
    if (!qel.Load())
        return 0;
    QObject::connect(&qel, &Qel::ended, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    return app.exec();
}
