/*
 * Runs CommonDialog's ShowOpen and ShowSave against the file dialog they put up, and checks its
 * filter list, the files it lists, file locks and the question before replacing. Both calls block
 * until the dialog closes, so each test first queues its steps with WhenDialogShows and only then
 * makes the call. The steps find the dialog's inner widgets by object name and pass what they see
 * back through locals captured by reference. Those locals and the call's return value are checked
 * once the dialog is gone.
 */
#include "common_dialog.h"
#include "lock_probe.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace {

// A filter string alternates caption and patterns, parted by bars; several patterns for one
// caption are parted by semicolons. The caption already names its patterns in brackets, so it has
// to be shown as it stands.
const QString CaseTextFilter = QStringLiteral("Qel Files (*.qel)|*.qel|All Files (*.*)|*.*");
const QString PictureFilter =
    QStringLiteral("Windows Pictures (*.BMP, *.DIB)|*.bmp;*.dib|All Files (*.*)|*.*");
const QString ProgramFilter =
    QStringLiteral("Executable Files (*.exe, *.bat)|*.exe;*.bat|All Files (*.*)|*.*");

void Touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// Runs `body` on the real file dialog once it shows; a dialog still open afterwards is
// cancelled.
void WhenDialogShows(const std::function<void(QFileDialog &)> &body)
{
    // A zero timer fires only when an event loop runs, here the one the modal dialog starts, so
    // this must be called before ShowOpen or ShowSave. The body is copied into the timer, but
    // whatever it captures by reference must live until that call returns.
    QTimer::singleShot(0, [body] {
        auto dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        body(*dialog);
        // A failed check inside the body returns from the body alone, so this still closes the
        // dialog and the blocked call can return. A dialog the body has already accepted is left
        // alone.
        if (dialog->isVisible())
            dialog->reject();
    });
}

QAbstractItemView *FileList(QFileDialog &dialog)
{
    return dialog.findChild<QAbstractItemView *>(QStringLiteral("listView"));
}

// The names the dialog lists in its folder, in the order shown.
QStringList Listed(QFileDialog &dialog)
{
    QAbstractItemView *view = FileList(dialog);
    QStringList names;
    // Rows are counted under the view's root index, which is the folder shown, not under the top
    // of the file system model.
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
        // A file system model can keep names that fail the filter as disabled rows instead of
        // hiding them, so only enabled rows count as listed.
        if (index.flags().testFlag(Qt::ItemIsEnabled))
            names << index.data().toString();
    }
    return names;
}

} // namespace

class TestCommonDialog : public QObject {
    Q_OBJECT

private slots:
    void showsEachCaptionOnce_data();
    void showsEachCaptionOnce();
    void listsByTheChosenFilter_data();
    void listsByTheChosenFilter();
    void listingKeepsTheLocksOnTheFiles();
    void saveAsksBeforeReplacing_data();
    void saveAsksBeforeReplacing();
};

void TestCommonDialog::showsEachCaptionOnce_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("case text file")
        << CaseTextFilter << QStringList{"Qel Files (*.qel)", "All Files (*.*)"};
    QTest::newRow("photograph") << PictureFilter
                                << QStringList{"Windows Pictures (*.BMP, *.DIB)",
                                               "All Files (*.*)"};
    QTest::newRow("launcher program")
        << ProgramFilter << QStringList{"Executable Files (*.exe, *.bat)", "All Files (*.*)"};
}

void TestCommonDialog::showsEachCaptionOnce()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, captions);
    CommonDialog common;
    common.Filter = filter;
    QStringList shown;
    WhenDialogShows([&](QFileDialog &dialog) {
        auto combo = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        QVERIFY(combo);
        for (int item = 0; item < combo->count(); ++item)
            shown << combo->itemText(item);
        QCOMPARE(combo->currentIndex(), 0);
    });
    // The steps leave the dialog open, so it is cancelled and ShowOpen returns false.
    QVERIFY(!common.ShowOpen(nullptr));
    QCOMPARE(shown, captions);
}

void TestCommonDialog::listsByTheChosenFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("listed");
    const QStringList every{"case.qel", "face.BMP", "notes.txt", "plain", "run.bat"};
    QTest::newRow("Qel Files") << CaseTextFilter << 0 << QStringList{"case.qel"};
    // "plain" has no dot, so a literal reading of *.* would miss it.
    QTest::newRow("All Files, also without a dot") << CaseTextFilter << 1 << every;
    // The pattern is *.bmp and the file is face.BMP, so matching must ignore case even on a file
    // system that does not.
    QTest::newRow("Windows Pictures, any case") << PictureFilter << 0 << QStringList{"face.BMP"};
    QTest::newRow("Executable Files") << ProgramFilter << 0 << QStringList{"run.bat"};
}

void TestCommonDialog::listsByTheChosenFilter()
{
    QFETCH(QString, filter);
    QFETCH(int, choice);
    QFETCH(QStringList, listed);
    QTemporaryDir folder;
    for (const char *name : {"case.qel", "face.BMP", "notes.txt", "plain", "run.bat"})
        Touch(folder.filePath(QString::fromLatin1(name)));

    CommonDialog common;
    common.Filter = filter;
    // The path of a file inside the folder makes the dialog start there.
    common.FileName = folder.filePath("case.qel");
    WhenDialogShows([&](QFileDialog &dialog) {
        auto combo = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        combo->setCurrentIndex(choice);
        // Setting the index from code does not emit activated, which Qt keeps for a choice by the
        // user, so the signal is raised by hand.
        emit combo->activated(choice);
        // The model reads the folder in the background, so the list is compared again until it
        // matches or time runs out.
        QTRY_COMPARE(Listed(dialog), listed);
    });
    QVERIFY(!common.ShowOpen(nullptr));
}

// Qt's own file dialog read each listed file to guess its type; on Linux closing that
// descriptor dropped every POSIX lock the process held on the file, SQLite's included.
void TestCommonDialog::listingKeepsTheLocksOnTheFiles()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("qel_221.dat");
    Touch(path);
    const int fd = open(QFile::encodeName(path).constData(), O_RDWR);
    QVERIFY(fd >= 0);
    struct flock lock {};
    // The empty braces leave l_start and l_len at 0, which with SEEK_SET covers the whole file.
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    QCOMPARE(fcntl(fd, F_SETLK, &lock), 0);
    // Shows that the probe sees the lock before the dialog opens; otherwise the same check at the
    // end would prove nothing.
    QVERIFY(LockHeld(path));

    CommonDialog common;
    common.Filter = QStringLiteral("All Files (*.*)|*.*");
    common.FileName = path;
    WhenDialogShows([&](QFileDialog &dialog) {
        auto model = dialog.findChild<QFileSystemModel *>();
        QVERIFY(model);
        // The type is told once the file's details are in.
        QTRY_VERIFY(!model->type(model->index(path)).isEmpty());
        QCOMPARE(Listed(dialog), QStringList{"qel_221.dat"});
    });
    QVERIFY(!common.ShowOpen(nullptr));
    // Must come before the close below, which itself gives up the lock.
    QVERIFY(LockHeld(path));
    close(fd);
}

void TestCommonDialog::saveAsksBeforeReplacing_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("Yes replaces") << QMessageBox::Yes;
    QTest::newRow("No keeps the dialog open") << QMessageBox::No;
}

void TestCommonDialog::saveAsksBeforeReplacing()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QTemporaryDir folder;
    const QString path = folder.filePath("face.png");
    Touch(path);

    CommonDialog common;
    common.Filter = CaseTextFilter;
    common.FileName = path;
    QString question;
    bool openAfterNo = false;
    WhenDialogShows([&](QFileDialog &dialog) {
        // The click on Save further down blocks while the question box is up, so the answer has to
        // be queued before it.
        QTimer::singleShot(0, [&] {
            auto box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            question = box->text();
            box->button(answer)->click();
        });
        dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText("face.png");
        dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Save)
            ->click();
        // Read right after the click: Yes has closed the dialog by now, while No has closed only
        // the question. After No the dialog is then cancelled, which makes ShowSave return false.
        openAfterNo = dialog.isVisible();
    });
    const bool saved = common.ShowSave(nullptr);

    QVERIFY2(question.contains("face.png") && question.contains("already exists"),
             qPrintable(question));
    QCOMPARE(saved, answer == QMessageBox::Yes);
    QCOMPARE(openAfterNo, answer == QMessageBox::No);
    // Holds for both answers: Yes returns the path typed, without an ending added from the *.qel
    // filter, and No leaves FileName as it was.
    QCOMPARE(common.FileName, path);
}

QTEST_MAIN(TestCommonDialog)
#include "tst_common_dialog.moc"
