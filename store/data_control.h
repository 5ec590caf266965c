#pragma once

#include <QObject>
#include <QPointer>
#include <QSqlQuery>
#include <QVariant>
#include <optional>
#include <vector>

class CaseStore;
class QWidget;

// One table of the case store and the boxes bound to its fields. Moves are indexed look-ups
// from the current row id; nothing proportional to the table is loaded.
class DataControl : public QObject {
    Q_OBJECT
public:
    enum class Position { Row, BeforeFirst, AfterLast, Pending, Gap };

    explicit DataControl(const QString &table, QObject *parent = nullptr);

    // Binds a QLineEdit, QPlainTextEdit, QCheckBox or BoundLabel to a field. A box attached
    // without a field is neither filled nor stored. Bind before open().
    void bind(QWidget *box, const QString &field = QString());

    // Stands on the first row (at end and at beginning at once on an empty table).
    bool open(CaseStore &store);
    bool isOpen() const { return m_store != nullptr; }
    QString table() const { return m_table; }
    Position position() const { return m_position; }

    int count();
    // Both hold on a table without rows, also while a new row is pending there.
    bool atEnd();
    bool atBeginning();
    // A bound box was changed since it was last filled.
    bool hasChanges() const;

    bool first();
    bool last();
    bool next();
    bool previous();
    bool add();
    bool commit();
    bool remove();
    bool edit() const;
    // To the row at this place in the table, 0 first; past the last row to the end position.
    bool moveToPlace(int place);

signals:
    // The boxes show another row or position: after a move, an add, a delete, or going back
    // to where the table stood when a write did not land.
    void filled();

private:
    struct Binding {
        QPointer<QWidget> box;
        QString field;
        int column = -1;
        bool lockedByDesign = false;
        int typingLimit = 0;
        bool dirty = false;
        bool filling = false;
    };

    enum class Found { Row, NoRow, Failed };

    // Where the table stood and what its boxes showed, to go back to when a write scope fails.
    struct Snapshot {
        Position position;
        qint64 rowId;
        Position positionBeforeAdd;
        qint64 rowIdBeforeAdd;
        int count;
        QVariantList values;
        std::vector<bool> dirty;
    };

    void enlist();
    void restore(const Snapshot &snapshot);
    bool execWrite(QSqlQuery &query);

    bool leaveRow();
    bool step(QSqlQuery &query, qint64 from, bool fromOutside, Position pastTheRows);
    Found moveTo(QSqlQuery &query, qint64 rowId);
    bool insertPending();
    bool writeChanges();
    void showBlank(Position position);
    void fill(const QVariantList &values);
    QVariantList boxValues(bool changedOnly) const;
    QStringList fields(bool changedOnly) const;
    void clearChanges();
    bool onRow() const;

    QString m_table;
    CaseStore *m_store = nullptr;
    std::vector<Binding> m_bindings;
    QStringList m_columns;
    std::optional<QSqlQuery> m_after;
    std::optional<QSqlQuery> m_before;
    std::optional<QSqlQuery> m_byRow;
    std::optional<QSqlQuery> m_atPlace;
    std::optional<QSqlQuery> m_fromLast;

    Position m_position = Position::AfterLast;
    qint64 m_rowId = 0;
    Position m_positionBeforeAdd = Position::AfterLast;
    qint64 m_rowIdBeforeAdd = 0;
    int m_count = -1;
};
