#pragma once

#include <QRect>

class QDialog;

// A fixed dialog without a title bar, at a place in twips from the screen's top left corner.
void PlaceFixedDialog(QDialog *dialog, const QRect &place);
