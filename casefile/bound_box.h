#pragma once

#include <QVariant>
#include <functional>

class QObject;
class QWidget;

// What a data control needs of the boxes it binds: QLineEdit, QPlainTextEdit, QCheckBox and
// BoundLabel. A check box holds 1 or 0, the others their text.
QVariant BoxValue(const QWidget *box);
void SetBoxValue(QWidget *box, const QVariant &value);
void OnBoxChanged(QWidget *box, QObject *context, const std::function<void()> &handler);
bool IsBoxLocked(const QWidget *box);
void SetBoxLocked(QWidget *box, bool locked);
