#include "help_about.h"

#include "fixed_dialog.h"
#include "help_viewer.h"
#include "menus.h"
#include "qel.h"
#include "twips.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {

const QString HelpFileName = QStringLiteral("qel.hlp");

const QString ProductLine = QStringLiteral("The Varrow 2.21 Professional");
const QString TradeMarkLine = QStringLiteral("Varrow is a trademark of its maker.");
const QString RightsLine = QStringLiteral("All rights reserved.");

const QString DrovanLines[] = {
    QStringLiteral("Drovan is the association of bail"),
    QStringLiteral("recovery agents and the bondsmen"),
    QStringLiteral("they work for. To join, ask any Drovan"),
    QStringLiteral("member for a form of membership."),
};

const QString OkCaption = QStringLiteral("&OK");

// A box over the main window with no title bar and a fixed border; its "&OK" button is the one
// way to close it.
class AboutBox : public QDialog {
public:
    AboutBox(QWidget *owner, const QString &name, const QRect &place) : QDialog(owner)
    {
        setObjectName(name);
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPointSizeF(8.25);
        font.setBold(true);
        setFont(font);
        PlaceFixedDialog(this, place);
    }

    QLabel *picture(const QString &file, const QRect &place)
    {
        auto picture = new QLabel(this);
        picture->setPixmap(QPixmap(file));
        picture->setAlignment(Qt::AlignCenter);
        picture->setGeometry(twips(place));
        return picture;
    }

    void line(const QString &text, Qt::Alignment alignment, const QRect &place)
    {
        auto line = new QLabel(text, this);
        line->setAlignment(alignment | Qt::AlignTop);
        line->setGeometry(twips(place));
    }

    void okButton(const QRect &place)
    {
        auto Command1 = new QPushButton(OkCaption, this);
        Command1->setObjectName(QStringLiteral("Command1"));
        Command1->setDefault(true);
        Command1->setGeometry(twips(place));
        Command1->setFocus();
        connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    }

    // Esc and a close from outside leave the box open.
    void reject() override {}
};

void ShowAboutOST(Qel &qel)
{
    AboutBox box(&qel, QStringLiteral("AboutOST"), QRect(1545, 1500, 6705, 4035));
    box.picture(QStringLiteral(":/images/about_mark.png"), QRect(0, 120, 2985, 2985));
    const int left = 3000;
    const int width = 6495 - left;
    box.line(ProductLine, Qt::AlignRight, QRect(left, 120, width, 240));
    box.line(TradeMarkLine, Qt::AlignRight, QRect(left, 360, width, 240));
    box.line(RightsLine, Qt::AlignRight, QRect(left, 600, width, 240));
    box.picture(QStringLiteral(":/images/about_banner.png"), QRect(0, 2880, 5250, 1500));
    box.okButton(QRect(5160, 3600, 1455, 375));
    box.exec();
}

void ShowAboutDrovan(Qel &qel)
{
    AboutBox box(&qel, QStringLiteral("AboutDrovan"), QRect(3615, 1050, 4830, 4020));
    QPalette grey = box.palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    box.setPalette(grey);
    box.setAutoFillBackground(true);
    QLabel *picture =
        box.picture(QStringLiteral(":/images/drovan.png"), QRect(120, 120, 4575, 2295));
    QPalette white = picture->palette();
    white.setColor(QPalette::Window, Qt::white);
    picture->setPalette(white);
    picture->setAutoFillBackground(true);
    int top = 2520;
    for (const QString &text : DrovanLines) {
        box.line(text, Qt::AlignLeft, QRect(120, top, 4575, 240));
        top += 240;
    }
    box.okButton(QRect(120, 3600, 4695, 375));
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
