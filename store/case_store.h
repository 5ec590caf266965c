#pragma once

#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class StoreCheck;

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
    // not a case store it can read and write; false then, with the cause in errorText().
    bool open();
    // Reads the whole open file through in the background; when it is damaged, nothing more is
    // written to it and the damage handler is told once.
    void startCheck();
    bool damaged() const { return m_damaged; }
    void setDamageHandler(std::function<void(const QString &)> handler)
    {
        m_onDamage = std::move(handler);
    }
    bool isOpen() const;
    QString errorText() const { return m_error; }
    QString path() const { return m_path; }
    QSqlDatabase database() const;

    // Nested write scopes share one transaction: the outermost one commits. A scope's writes
    // land whole or not at all: after one failed write nothing more is written in it, and
    // every data control it touched goes back to where it stood, its boxes as they were.
    bool beginWrite();
    bool endWrite();
    bool inWrite() const { return m_writeDepth > 0; }
    bool writable() const { return !m_writeFailed; }
    void markWriteFailed(const QString &error);
    bool enlisted(const QObject *control) const;
    void enlist(QObject *control, std::function<void()> restore);

    // Told, in words for the user that name the file and the error, when a scope's writes did
    // not land; the window that wrote says what follows from it.
    void setWriteFailureHandler(std::function<void(const QString &)> handler)
    {
        m_onWriteFailure = std::move(handler);
    }
    // A window that tells a failed write in its own words puts its handler in for that write.
    std::function<void(const QString &)> writeFailureHandler() const { return m_onWriteFailure; }

private:
    // The steps of open(): each gives the cause of its failure, empty when it went well.
    QString connectionFailure();
    QString readWriteFailure();
    QString journalFailure();
    QString addMissingTablesAndFields();
    bool fail(const QString &what);

    QString m_path;
    QString m_connection;
    QString m_error;
    struct Participant {
        QPointer<QObject> control;
        std::function<void()> restore;
    };

    int m_writeDepth = 0;
    bool m_writeFailed = false;
    QString m_writeError;
    std::vector<Participant> m_participants;
    std::function<void(const QString &)> m_onWriteFailure;
    std::unique_ptr<StoreCheck> m_check;
    bool m_damaged = false;
    std::function<void(const QString &)> m_onDamage;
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
