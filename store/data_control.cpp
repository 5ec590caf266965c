/*
 * Moves through one table by row id and carries values between the current row and its bound
 * boxes. Moves first store a pending or changed row through leaveRow(), then run a prepared
 * one-row query, and fill() shows the result and locks the boxes when no row is there. Writes run
 * inside a StoreTransaction, nested in the caller's scope if there is one. Before a control
 * changes anything in a scope, enlist() hands the store a snapshot that restore() goes back to if
 * the scope fails.
 */
#include "data_control.h"

#include "bound_box.h"
#include "case_schema.h"
#include "case_store.h"

#include <QSqlError>
#include <QSqlRecord>
#include <QWidget>
#include <limits>

namespace {

// Starting points outside the rows, which let first() and last() use the same look-ups as next()
// and previous().
constexpr qint64 BeforeAllRows = std::numeric_limits<qint64>::min();
constexpr qint64 AfterAllRows = std::numeric_limits<qint64>::max();

QString ColumnList(const QStringList &columns)
{
    // The row id comes first, so moveTo() finds the field values from column 1 on.
    QStringList quoted{QStringLiteral("rowid")};
    for (const QString &column : columns)
        quoted << QuotedName(column);
    return quoted.join(", ");
}

} // namespace

DataControl::DataControl(const QString &table, QObject *parent) : QObject(parent), m_table(table) {}

void DataControl::bind(QWidget *box, const QString &field)
{
    Binding binding;
    binding.box = box;
    binding.field = field;
    // The lock is read now, before fill() starts to set it; otherwise a box locked for want of a
    // row would count as locked by design.
    binding.lockedByDesign = IsBoxLocked(box);
    binding.typingLimit = BoxTypingLimit(box);
    if (!field.isEmpty()) {
        // The place of the field in the value list that moveTo() builds. A box without a field
        // keeps -1 and is passed over when filling and storing.
        binding.column = int(m_columns.size());
        m_columns << field;
    }
    const std::size_t index = m_bindings.size();
    m_bindings.push_back(binding);
    // The index is captured rather than a reference, since a later bind() can move the vector's
    // elements. Changes made while the control itself fills the box do not count as the user's.
    OnBoxChanged(box, this, [this, index] {
        Binding &changed = m_bindings[index];
        if (!changed.filling)
            changed.dirty = true;
    });
}

bool DataControl::open(CaseStore &store)
{
    if (!store.isOpen())
        return false;
    const QString table = QuotedName(m_table);
    const QString columns = ColumnList(m_columns);
    auto prepared = [&](const QString &sql) {
        QSqlQuery query(store.database());
        query.setForwardOnly(true);
        query.prepare(sql.arg(columns, table));
        return query;
    };
    m_after = prepared("SELECT %1 FROM %2 WHERE rowid > ? ORDER BY rowid LIMIT 1");
    m_before = prepared("SELECT %1 FROM %2 WHERE rowid < ? ORDER BY rowid DESC LIMIT 1");
    m_byRow = prepared("SELECT %1 FROM %2 WHERE rowid = ?");
    m_atPlace = prepared("SELECT %1 FROM %2 ORDER BY rowid LIMIT 1 OFFSET ?");
    m_fromLast = prepared("SELECT %1 FROM %2 ORDER BY rowid DESC LIMIT 1 OFFSET ?");
    // Set before the first move, because that move emits filled() and a receiver may ask for
    // count().
    m_store = &store;
    m_count = -1;
    if (moveTo(*m_after, BeforeAllRows) != Found::Row)
        showBlank(Position::AfterLast);
    return true;
}

int DataControl::count()
{
    // Counted once and then kept in step by insertPending() and remove(). After a failed query -1
    // stays, so 0 is returned now and the next call counts again.
    if (m_count < 0 && m_store) {
        QSqlQuery query(m_store->database());
        if (query.exec(QStringLiteral("SELECT count(*) FROM %1").arg(QuotedName(m_table))) &&
            query.next())
            m_count = query.value(0).toInt();
    }
    return qMax(m_count, 0);
}

bool DataControl::atEnd()
{
    // The end lies past the last row: with three rows, standing on the third is not yet the end.
    return m_position == Position::AfterLast || count() == 0;
}

bool DataControl::atBeginning()
{
    return m_position == Position::BeforeFirst || count() == 0;
}

bool DataControl::first()
{
    if (!isOpen())
        return false;
    // Enlisted before leaveRow() writes, so that the snapshot still holds the unsaved typing. When
    // the write fails, the move is not made.
    enlist();
    return leaveRow() && moveTo(*m_after, BeforeAllRows) == Found::Row;
}

bool DataControl::last()
{
    if (!isOpen())
        return false;
    enlist();
    return leaveRow() && moveTo(*m_before, AfterAllRows) == Found::Row;
}

bool DataControl::next()
{
    if (!isOpen() || m_position == Position::AfterLast)
        return false;
    enlist();
    if (!leaveRow())
        return false;
    // Read after leaveRow(), which turns a pending row into a stored one. In a gap the deleted
    // row's id is still the starting point: with rows 1, 2 and 3, after deleting 2, this moves to
    // 3 and previous() to 1.
    const bool fromBeginning = m_position == Position::BeforeFirst;
    return step(*m_after, fromBeginning ? BeforeAllRows : m_rowId, fromBeginning,
                Position::AfterLast);
}

bool DataControl::previous()
{
    if (!isOpen() || m_position == Position::BeforeFirst)
        return false;
    enlist();
    if (!leaveRow())
        return false;
    const bool fromEnd = m_position == Position::AfterLast;
    return step(*m_before, fromEnd ? AfterAllRows : m_rowId, fromEnd, Position::BeforeFirst);
}

bool DataControl::moveToPlace(int place)
{
    if (!isOpen() || place < 0)
        return false;
    enlist();
    if (!leaveRow())
        return false;
    // Counted after leaveRow(), since storing a pending row adds one.
    const int rows = count();
    if (rows == 0)
        return false;
    if (place >= rows) {
        showBlank(Position::AfterLast);
        return true;
    }
    // Counted from the nearer end, so that a jump to either end reads one row, not the table.
    const bool fromLast = place >= rows / 2;
    // With 10 rows, place 7 is in the second half and becomes offset 10 - 1 - 7 = 2 from the last
    // row, passing places 9 and 8; place 3 is offset 3 from the first.
    switch (fromLast ? moveTo(*m_fromLast, rows - 1 - place) : moveTo(*m_atPlace, place)) {
    case Found::Row:
        return true;
    case Found::Failed:
        return false;
    // The count is kept between moves and can differ from the file, so a missing row is treated as
    // the end.
    case Found::NoRow:
        break;
    }
    showBlank(Position::AfterLast);
    return true;
}

// Stepping off the last or first row succeeds and shows the blank position beyond it. A step that
// began outside and finds no row fails and leaves the position alone.
bool DataControl::step(QSqlQuery &query, qint64 from, bool fromOutside, Position pastTheRows)
{
    switch (moveTo(query, from)) {
    case Found::Row:
        return true;
    case Found::Failed:
        return false;
    case Found::NoRow:
        break;
    }
    // Past the last row lies the end position; an empty table has nowhere to go.
    if (fromOutside)
        return false;
    showBlank(pastTheRows);
    return true;
}

bool DataControl::add()
{
    if (!isOpen())
        return false;
    enlist();
    if (!leaveRow())
        return false;
    // Remembered after leaveRow(), so a second add() first stores the pending row and then counts
    // that row as the place to return to.
    m_positionBeforeAdd = m_position;
    m_rowIdBeforeAdd = m_rowId;
    showBlank(Position::Pending);
    return true;
}

bool DataControl::commit()
{
    if (!isOpen())
        return false;
    enlist();
    // A pending row is stored even if no box was changed; on an existing row without changes there
    // is nothing to write and the result is true.
    if (m_position == Position::Pending)
        return insertPending();
    if (m_position != Position::Row)
        return false;
    return !hasChanges() || writeChanges();
}

bool DataControl::remove()
{
    if (!isOpen())
        return false;
    enlist();
    // Dropping a pending row touches nothing in the file. The row left by add() is read again, or
    // the blank position from before is shown.
    if (m_position == Position::Pending) {
        if (m_positionBeforeAdd == Position::Row &&
            moveTo(*m_byRow, m_rowIdBeforeAdd) == Found::Row)
            return true;
        m_rowId = m_rowIdBeforeAdd;
        showBlank(m_positionBeforeAdd);
        return true;
    }
    if (m_position != Position::Row)
        return false;
    StoreTransaction transaction(*m_store);
    // The call above does nothing outside a write scope; now the transaction has opened one, so
    // the snapshot is taken here if it was not before.
    enlist();
    QSqlQuery query(m_store->database());
    query.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(QuotedName(m_table)));
    query.addBindValue(m_rowId);
    // No affected row means that the row had already gone from the file; the position then stays
    // as it is.
    if (!execWrite(query) || query.numRowsAffected() != 1)
        return false;
    if (m_count > 0)
        --m_count;
    // Keeps m_rowId, from which the next step is taken, and discards unsaved changes of the
    // deleted row.
    showBlank(Position::Gap);
    return true;
}

bool DataControl::edit() const
{
    // Changes nothing: it tells whether there is a row, stored or pending, to type into.
    return isOpen() && onRow();
}

bool DataControl::onRow() const
{
    return m_position == Position::Row || m_position == Position::Pending;
}

bool DataControl::leaveRow()
{
    if (m_position == Position::Pending)
        return insertPending();
    if (m_position == Position::Row && hasChanges())
        return writeChanges();
    return true;
}

// The number goes to the query's one placeholder: a row id for most queries, an offset for
// m_atPlace and m_fromLast. Position, id and boxes change when a row is found, so a caller can
// stay put or choose a blank position otherwise.
DataControl::Found DataControl::moveTo(QSqlQuery &query, qint64 rowId)
{
    query.bindValue(0, rowId);
    if (!query.exec())
        return Found::Failed;
    if (!query.next()) {
        query.finish();
        return Found::NoRow;
    }
    QVariantList values;
    const int columns = query.record().count();
    m_rowId = query.value(0).toLongLong();
    for (int i = 1; i < columns; ++i)
        values << query.value(i);
    // Ended before fill(), whose filled() signal may lead a receiver to move this control and run
    // the same query again.
    query.finish();
    m_position = Position::Row;
    fill(values);
    return Found::Row;
}

bool DataControl::insertPending()
{
    StoreTransaction transaction(*m_store);
    // Needed after the transaction has begun, since a snapshot is accepted within a scope.
    enlist();
    QSqlQuery query(m_store->database());
    // fields() and boxValues() pass over the bindings in the same order with the same test, so the
    // nth value meets the nth column. A change to one must be made in the other.
    const QStringList columns = fields(false);
    if (columns.isEmpty()) {
        query.prepare(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QuotedName(m_table)));
    } else {
        QStringList quoted, marks;
        for (const QString &column : columns) {
            quoted << QuotedName(column);
            marks << QStringLiteral("?");
        }
        query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(QuotedName(m_table), quoted.join(", "), marks.join(", ")));
        for (const QVariant &value : boxValues(false))
            query.addBindValue(value);
    }
    if (!execWrite(query))
        return false;
    m_rowId = query.lastInsertId().toLongLong();
    m_position = Position::Row;
    if (m_count >= 0)
        ++m_count;
    // The boxes already show what was stored, so they are not refilled and filled() is not
    // emitted.
    clearChanges();
    return true;
}

// Callers make sure that something changed, as an empty SET list is not valid SQL. With Name and
// Phone changed the statement sets "Name" = ?, "Phone" = ?, and the row id is bound last.
bool DataControl::writeChanges()
{
    StoreTransaction transaction(*m_store);
    enlist();
    QStringList assignments;
    for (const QString &column : fields(true))
        assignments << QuotedName(column) + QStringLiteral(" = ?");
    QSqlQuery query(m_store->database());
    query.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                      .arg(QuotedName(m_table), assignments.join(", ")));
    for (const QVariant &value : boxValues(true))
        query.addBindValue(value);
    query.addBindValue(m_rowId);
    if (!execWrite(query))
        return false;
    clearChanges();
    return true;
}

bool DataControl::execWrite(QSqlQuery &query)
{
    // After one failed write the scope stores nothing more: its writes land whole or not at all.
    if (!m_store->writable())
        return false;
    if (query.exec())
        return true;
    // Marks the whole scope, so later writes in it are refused and the outermost endWrite() rolls
    // it back.
    m_store->markWriteFailed(query.lastError().text());
    return false;
}

void DataControl::enlist()
{
    if (!m_store->inWrite() || m_store->enlisted(this))
        return;
    Snapshot snapshot{m_position, m_rowId, m_positionBeforeAdd, m_rowIdBeforeAdd, m_count, {}, {}};
    // Bindings without a live box get an empty value too, which keeps the lists aligned with
    // m_bindings for restore().
    for (const Binding &binding : m_bindings) {
        snapshot.values << (binding.box ? BoxValue(binding.box) : QVariant());
        snapshot.dirty.push_back(binding.dirty);
    }
    m_store->enlist(this, [this, snapshot] { restore(snapshot); });
}

void DataControl::restore(const Snapshot &snapshot)
{
    m_position = snapshot.position;
    m_rowId = snapshot.rowId;
    m_positionBeforeAdd = snapshot.positionBeforeAdd;
    m_rowIdBeforeAdd = snapshot.rowIdBeforeAdd;
    m_count = snapshot.count;
    // Depends on the position just put back, so it has to follow it.
    const bool locked = !onRow();
    for (std::size_t i = 0; i < m_bindings.size(); ++i) {
        Binding &binding = m_bindings[i];
        if (!binding.box || binding.column < 0)
            continue;
        binding.filling = true;
        FillBox(binding.box, snapshot.values[int(i)], binding.typingLimit);
        binding.filling = false;
        // Set after filling, so that typing that was unsaved before the scope counts as unsaved
        // again.
        binding.dirty = snapshot.dirty[i];
        SetBoxLocked(binding.box, binding.lockedByDesign || locked);
    }
    emit filled();
}

void DataControl::showBlank(Position position)
{
    // The position comes first, because fill() decides by it whether the boxes are locked.
    m_position = position;
    fill({});
}

void DataControl::fill(const QVariantList &values)
{
    const bool locked = !onRow();
    for (Binding &binding : m_bindings) {
        if (!binding.box || binding.column < 0)
            continue;
        binding.filling = true;
        // value() gives an empty QVariant past the end of the list, so the empty list from
        // showBlank() clears each bound box.
        FillBox(binding.box, values.value(binding.column), binding.typingLimit);
        binding.filling = false;
        binding.dirty = false;
        SetBoxLocked(binding.box, binding.lockedByDesign || locked);
    }
    emit filled();
}

QVariantList DataControl::boxValues(bool changedOnly) const
{
    QVariantList values;
    for (const Binding &binding : m_bindings)
        if (binding.box && binding.column >= 0 && (binding.dirty || !changedOnly))
            values << BoxValue(binding.box);
    return values;
}

QStringList DataControl::fields(bool changedOnly) const
{
    QStringList names;
    for (const Binding &binding : m_bindings)
        if (binding.box && binding.column >= 0 && (binding.dirty || !changedOnly))
            names << binding.field;
    return names;
}

bool DataControl::hasChanges() const
{
    // A box without a field can be marked dirty too, but has nothing to store, hence the column
    // test.
    for (const Binding &binding : m_bindings)
        if (binding.box && binding.column >= 0 && binding.dirty)
            return true;
    return false;
}

void DataControl::clearChanges()
{
    for (Binding &binding : m_bindings)
        binding.dirty = false;
}
