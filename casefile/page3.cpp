/*
 * Shows the defendant's appearance fields and a photograph of which the case holds only the path.
 * The label lblPhoto is the centre of the picture handling: SetPhotograph and ClearPhotograph only
 * change its text, and its textChanged signal runs LoadPhotograph, which fills or empties the
 * frame.
 */
#include "page3.h"

#include "message_box.h"
#include "picture_file.h"
#include "qel.h"

#include <QPixmap>

namespace {

const QString PictureDialogTitle = QStringLiteral("Finding A Picture");
const QString PictureFilter =
    QStringLiteral("Windows Pictures (*.BMP, *.DIB)|*.bmp;*.dib|All Files (*.*)|*.*");
const QString InvalidPictureText =
    QStringLiteral("Invalid Picture Format For Defendant Photograph");

} // namespace

Page3::Page3(Qel &qel) : CasePage(qel, Index, QStringLiteral("Page 3 - Defendant Appearance"))
{
    ui.setupUi(this);
    connect(ui.cmdPhoto, &QPushButton::clicked, this, &Page3::SetPhotograph);
    // The frame follows the path however it changes: chosen, cleared or filled from the case.
    connect(ui.lblPhoto, &BoundLabel::textChanged, this, &Page3::LoadPhotograph);
    connect(ui.Image1, &BoundLabel::doubleClicked, this, &Page3::ClearPhotograph);
    connect(ui.lblPhoto, &BoundLabel::doubleClicked, this, &Page3::ClearPhotograph);

    Data1.bind(ui.txtGender, "Gender");
    Data1.bind(ui.txtRace, "Race");
    Data1.bind(ui.txtHeight, "Height");
    Data1.bind(ui.txtEye, "Eyes");
    Data1.bind(ui.txtHair, "Hair");
    Data1.bind(ui.txtWeight, "Weight");
    Data1.bind(ui.txtBeard, "Beard");
    Data1.bind(ui.txtGlasses, "Glasses");
    Data1.bind(ui.txtContacts, "Contacts");
    Data1.bind(ui.txtScars, "Scars");
    Data1.bind(ui.txtTattoos, "Tattoos");
    Data1.bind(ui.lblPhoto, "PhotoPath");

    // Opened after the signals are connected, so that a path filled in from the case reaches
    // LoadPhotograph.
    openDataControls({&Data1});
    placeInClientArea();
}

void Page3::SetPhotograph()
{
    CommonDialog &dialog = qel.CommonDialog1();
    dialog.DialogTitle = PictureDialogTitle;
    dialog.Filter = PictureFilter;
    // A cancelled dialog leaves the present path, and with it the picture, as it was.
    if (dialog.ShowOpen(this))
        ui.lblPhoto->setText(dialog.FileName);
}

void Page3::LoadPhotograph()
{
    const QString path = ui.lblPhoto->text();
    if (path.isEmpty()) {
        ui.Image1->clear();
        return;
    }
    // The filter offers all files, so the user could pick the case store itself. The store and the
    // two files SQLite keeps beside it, such as cases.db-wal and cases.db-shm for cases.db, are
    // therefore passed as files that must not be opened.
    const QString store = qel.store().path();
    const QImage picture = ReadPictureFile(
        path, {store, store + QStringLiteral("-wal"), store + QStringLiteral("-shm")});
    // A null image stands for every failure alike, be it a missing file, a refused one or one that
    // does not decode. The frame is emptied so that it does not go on showing the picture before,
    // but the path stays in lblPhoto.
    if (picture.isNull()) {
        ui.Image1->clear();
        MsgBox(InvalidPictureText, MsgBoxStyle::Critical);
        return;
    }
    ui.Image1->setPixmap(QPixmap::fromImage(picture));
}

void Page3::ClearPhotograph()
{
    // The emptied path runs LoadPhotograph, which empties the frame.
    ui.lblPhoto->setText(QString());
}

void Page3::refreshPrintButton()
{
    if (!ui.lblPhoto->text().isEmpty())
        ui.cmdPrint->setEnabled(true);
}

void Page3::switchOffPrintButton()
{
    ui.cmdPrint->setEnabled(false);
}
