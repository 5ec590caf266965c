#pragma once

#include <QString>
#include <optional>

class QSqlDatabase;
class QSqlError;

// What keeps the file at path from being opened as the case store, in words for the user; none
// when SQLite may open it (a missing or empty file becomes a new store). Decided from the file's
// kind and first bytes, without waiting on it: a FIFO or a device is never read.
std::optional<QString> StoreFileProblem(const QString &path);

// Why a statement on the store's connection failed, as SQLite and the file system gave it:
// locked by another program, cannot be written, no space left, damaged or not a case file.
QString StoreFailure(const QSqlDatabase &db, const QSqlError &error);
