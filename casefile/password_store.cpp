/*
 * Writes the stored password through the data control and its label, with the store's failure
 * handler swapped for one that collects the message.
 */
#include "password_store.h"

#include "bound_label.h"
#include "case_store.h"
#include "data_control.h"

namespace {

bool Write(DataControl &security, BoundLabel *label, const QString &value)
{
    const QString stored = label->text();
    // At the end and at the beginning at once means that the table is empty, so a row is added
    // instead of edited.
    const bool hasRow = !(security.atEnd() && security.atBeginning());
    if (!(hasRow ? security.edit() : security.add()))
        return false;
    label->setText(value);
    if (security.commit())
        return true;
    label->setText(stored);
    return false;
}

} // namespace

bool StorePassword(CaseStore &store, DataControl &security, BoundLabel *label, const QString &value,
                   QString *whyNot)
{
    // The dialog tells the failure in its own words, once.
    const auto pagesHandler = store.writeFailureHandler();
    QString failure;
    // The handler refers to the local failure text, so it must be replaced before this function
    // returns.
    store.setWriteFailureHandler([&failure](const QString &text) { failure = text; });
    const bool stored = Write(security, label, value);
    store.setWriteFailureHandler(pagesHandler);
    if (whyNot)
        *whyNot = failure;
    return stored;
}
