#pragma once

#include <QSqlDatabase>
#include <QString>

// The one case file, qel_221.dat in the program's folder, and the connection every data
// control of the run shares.
class CaseStore {
public:
    static constexpr const char *FileName = "qel_221.dat";

    explicit CaseStore(const QString &folder);
    ~CaseStore();
    CaseStore(const CaseStore &) = delete;
    CaseStore &operator=(const CaseStore &) = delete;

    // Creates a missing file, adds missing tables and fields, and never touches a file that is
    // not a readable case store; false then, with the reason in errorText().
    bool open();
    bool isOpen() const;
    QString errorText() const { return m_error; }
    QString path() const { return m_path; }
    QSqlDatabase database() const;

    // Nested write scopes share one transaction: the outermost one commits.
    bool beginWrite();
    bool endWrite();

private:
    bool checkExistingFile();
    bool openConnection();
    bool checkReadableAndWritable();
    bool addMissingTablesAndFields();
    bool fail(const QString &what);

    QString m_path;
    QString m_connection;
    QString m_error;
    int m_writeDepth = 0;
    bool m_writeFailed = false;
};

// A write scope: everything written while it lives lands together or not at all.
class StoreTransaction {
public:
    explicit StoreTransaction(CaseStore &store) : m_store(store) { m_store.beginWrite(); }
    ~StoreTransaction() { m_store.endWrite(); }
    StoreTransaction(const StoreTransaction &) = delete;
    StoreTransaction &operator=(const StoreTransaction &) = delete;

private:
    CaseStore &m_store;
};
