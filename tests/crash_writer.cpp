// Saves one new case after another into the store of a folder until it is killed.
//
//   crash_writer FOLDER NOTE_BYTES [LIST_AFTER]
//
// Case n holds "case n" in every text field, "case n", a line break and NOTE_BYTES more
// characters in both notes fields, and a tick in every yes/no field. Before each save it
// prints "saving", after it the number of saved cases, each line flushed at once.
// With LIST_AFTER, once that many cases are saved it opens the program's file dialog on FOLDER,
// cancels it when the folder is listed, prints "listed" and reads one line from its input
// before it saves on.

#include "case_cursor.h"
#include "case_schema.h"
#include "case_store.h"
#include "common_dialog.h"
#include "data_control.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextStream>
#include <QTimer>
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

// Shows the program's open dialog on the folder and cancels it once the dialog has told the
// type of each of the store's files.
void ListInFileDialog(const QString &folder)
{
    const QDir dir(folder);
    auto listed = new QTimer;
    QObject::connect(listed, &QTimer::timeout, [listed, dir] {
        auto dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        auto model = dialog ? dialog->findChild<QFileSystemModel *>() : nullptr;
        if (!model)
            return;
        for (const char *name : {"qel_221.dat", "qel_221.dat-wal", "qel_221.dat-shm"}) {
            const QModelIndex file = model->index(dir.filePath(QString::fromLatin1(name)));
            if (!file.isValid() || model->type(file).isEmpty())
                return;
        }
        listed->deleteLater();
        dialog->reject();
    });
    listed->start(10);
    CommonDialog common;
    common.Filter = QStringLiteral("All Files (*.*)|*.*");
    common.FileName = dir.filePath(QStringLiteral("qel_221.dat"));
    common.ShowOpen(nullptr);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3 && arguments.size() != 4) {
        QTextStream(stderr) << "usage: crash_writer FOLDER NOTE_BYTES [LIST_AFTER]\n";
        return 2;
    }
    CaseStore store(arguments[1]);
    if (!store.open()) {
        QTextStream(stderr) << store.errorText() << '\n';
        return 1;
    }
    const QString filler = Filler(arguments[2].toInt());
    const int listAfter = arguments.size() == 4 ? arguments[3].toInt() : -1;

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
        if (cursor.count() == listAfter) {
            ListInFileDialog(arguments[1]);
            out << "listed" << Qt::endl;
            QTextStream(stdin).readLine();
        }
    }
}
