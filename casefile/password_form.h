#pragma once

#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The parts the two password dialogs share; places and sizes in twips.

QLabel *BoldLabel(QWidget *parent, const QString &caption, const QRect &place);
// One line that shows "*" for each character.
QLineEdit *PasswordBox(QWidget *parent, const QRect &place);
// A dark grey line over a white one.
QFrame *EtchedRule(QWidget *parent, const QRect &place);
// A bold button that Enter in a box never presses.
QPushButton *FormButton(QWidget *parent, const QString &caption, const QRect &place);
