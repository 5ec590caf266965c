#include "help_about.h"

#include "fixed_dialog.h"
#include "help_viewer.h"
#include "menus.h"
#include "qel.h"
#include "ui_aboutdrovan.h"
#include "ui_aboutost.h"

#include <QAction>
#include <QDialog>
#include <QDir>

namespace {

const QString HelpFileName = QStringLiteral("qel.hlp");

// A box over the main window with no title bar and a fixed border, at its place in twips; its
// "&OK" button is the one way to close it.
template <typename Form> class AboutBox : public QDialog {
public:
    AboutBox(QWidget *owner, const QRect &place) : QDialog(owner)
    {
        ui.setupUi(this);
        PlaceFixedDialog(this, place);
        ui.Command1->setFocus();
        connect(ui.Command1, &QPushButton::clicked, this, &QDialog::accept);
    }

    // Esc and a close from outside leave the box open.
    void reject() override {}

private:
    Form ui;
};

void ShowAboutOST(Qel &qel)
{
    AboutBox<Ui::AboutOST> box(&qel, QRect(1545, 1500, 6705, 4035));
    box.exec();
}

void ShowAboutDrovan(Qel &qel)
{
    AboutBox<Ui::AboutDrovan> box(&qel, QRect(3615, 1050, 4830, 4020));
    box.exec();
}

// The viewer stays open beside the main window; a second call turns it back to the contents.
void ShowHelpContents(Qel &qel)
{
    auto viewer = qel.findChild<HelpViewer *>(QString(), Qt::FindDirectChildrenOnly);
    if (!viewer)
        viewer = new HelpViewer(&qel);
    viewer->showContents(QDir(qel.programFolder()).filePath(HelpFileName));
}

} // namespace

void ConnectHelpAbout(Qel &qel)
{
    QelMenus &menus = qel.menus();
    QObject::connect(menus.mnuContents, &QAction::triggered, &qel,
                     [&qel] { ShowHelpContents(qel); });
    QObject::connect(menus.mnuAbout, &QAction::triggered, &qel, [&qel] { ShowAboutOST(qel); });
    QObject::connect(menus.mnuDrovan, &QAction::triggered, &qel, [&qel] { ShowAboutDrovan(qel); });
}
