#include "password_store.h"

#include "bound_label.h"
#include "data_control.h"

bool StorePassword(DataControl &security, BoundLabel *label, const QString &value)
{
    const QString stored = label->text();
    const bool hasRow = !(security.atEnd() && security.atBeginning());
    if (!(hasRow ? security.edit() : security.add()))
        return false;
    label->setText(value);
    if (security.commit())
        return true;
    label->setText(stored);
    return false;
}
