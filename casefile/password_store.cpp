#include "password_store.h"

#include "bound_label.h"
#include "case_store.h"
#include "data_control.h"

namespace {

bool Write(DataControl &security, BoundLabel *label, const QString &value)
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

} // namespace

bool StorePassword(CaseStore &store, DataControl &security, BoundLabel *label, const QString &value,
                   QString *whyNot)
{
    // The store's own words go on to say what the case pages show, which is not what a
    // password write is about: only its first paragraph, naming the file and the error, is kept.
    const auto pagesHandler = store.writeFailureHandler();
    QString failure;
    store.setWriteFailureHandler(
        [&failure](const QString &text) { failure = text.section(QStringLiteral("\n\n"), 0, 0); });
    const bool stored = Write(security, label, value);
    store.setWriteFailureHandler(pagesHandler);
    if (whyNot)
        *whyNot = failure;
    return stored;
}
