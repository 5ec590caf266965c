#include "fixed_dialog.h"

#include "twips.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

void PlaceFixedDialog(QDialog *dialog, const QRect &place)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    const QRect pixels = twips(place);
    dialog->setFixedSize(pixels.size());
    dialog->move(QGuiApplication::primaryScreen()->geometry().topLeft() + pixels.topLeft());
}
