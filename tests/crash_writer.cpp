// Saves one new case after another into the store of a folder until it is killed.
//
//   crash_writer FOLDER NOTE_BYTES
//
// Case n holds "case n" in every text field, "case n", a line break and NOTE_BYTES more
// characters in both notes fields, and a tick in every yes/no field. Before each save it
// prints "saving", after it the number of saved cases, each line flushed at once.

#include "case_cursor.h"
#include "case_schema.h"
#include "case_store.h"
#include "data_control.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextStream>
#include <memory>
#include <vector>

namespace {

QString Filler(int bytes)
{
    const QString line =
        QStringLiteral("Seen near the bus station at dusk, left in a blue pickup.\n");
    QString text = line.repeated(bytes / line.size() + 1);
    text.truncate(bytes);
    return text;
}

QWidget *BoxFor(FieldKind kind, QWidget *parent)
{
    switch (kind) {
    case FieldKind::Memo:
        return new QPlainTextEdit(parent);
    case FieldKind::YesNo:
        return new QCheckBox(parent);
    case FieldKind::Text:
        break;
    }
    return new QLineEdit(parent);
}

void Type(QWidget *box, const QString &tag, const QString &filler)
{
    if (auto edit = qobject_cast<QLineEdit *>(box))
        edit->setText(tag);
    else if (auto edit = qobject_cast<QPlainTextEdit *>(box))
        edit->setPlainText(tag + '\n' + filler);
    else if (auto check = qobject_cast<QCheckBox *>(box))
        check->setChecked(true);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        QTextStream(stderr) << "usage: crash_writer FOLDER NOTE_BYTES\n";
        return 2;
    }
    CaseStore store(arguments[1]);
    if (!store.open()) {
        QTextStream(stderr) << store.errorText() << '\n';
        return 1;
    }
    const QString filler = Filler(arguments[2].toInt());

    QWidget parent;
    std::vector<std::unique_ptr<DataControl>> controls;
    std::vector<QWidget *> boxes;
    for (const TableDef &table : CaseTables()) {
        auto control = std::make_unique<DataControl>(table.name);
        for (const FieldDef &field : table.fields) {
            QWidget *box = BoxFor(field.kind, &parent);
            control->bind(box, field.name);
            boxes.push_back(box);
        }
        control->open(store);
        controls.push_back(std::move(control));
    }
    CaseCursor cursor(store, [&](int table) { return controls[table].get(); });

    QTextStream out(stdout);
    for (;;) {
        cursor.walk(CaseCursor::Step::Add);
        const QString tag = QStringLiteral("case %1").arg(cursor.count() + 1);
        for (QWidget *box : boxes)
            Type(box, tag, filler);
        out << "saving" << Qt::endl;
        {
            StoreTransaction transaction(store);
            cursor.walk(CaseCursor::Step::Commit);
        }
        out << cursor.count() << Qt::endl;
    }
}
