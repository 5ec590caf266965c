#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <optional>

class QThread;

// The first problem SQLite's quick check finds in the case file at path, in its words; none for a
// sound file, or when the check could not run to its end (stopped, or the file busy).
std::optional<QString> QuickCheckProblem(const QString &path,
                                         const std::atomic_bool *stop = nullptr);

// Runs the quick check on a thread and a read-only connection of its own, so that the first case
// shows while a large file is read through. Destroying it stops the check and waits for it.
class StoreCheck : public QObject {
    Q_OBJECT
public:
    explicit StoreCheck(QString path, QObject *parent = nullptr);
    ~StoreCheck() override;

    void start();

signals:
    // In the thread of this object, once, when the file is damaged.
    void damaged(const QString &problem);

private:
    QString m_path;
    std::atomic_bool m_stop{false};
    QThread *m_thread = nullptr;
};
