/*
 * Joins the parts unconditionally: "Ann", "" and "Lee" give two blanks between the names.
 */
#include "full_name.h"

QString FullName(const QString &first, const QString &middle, const QString &last)
{
    return first + ' ' + middle + ' ' + last;
}
