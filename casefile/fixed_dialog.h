#pragma once

#include <QRect>
#include <QString>

class QDialog;
class QWidget;

// A fixed dialog at a place in twips from the screen's top left corner, the place giving the
// size of the dialog's own area. The window manager draws no frame for it (openbox would add
// minimise and close buttons that a fixed dialog has not, and minimising a dialog hides its
// program with it); the dialog paints the fixed border itself and, when it has a caption, a
// title strip of its own above its area, by which the user moves it.
// Returns the widget that holds the dialog's controls: the dialog itself without a caption.
QWidget *PlaceFixedDialog(QDialog *dialog, const QRect &place, const QString &caption = {});
