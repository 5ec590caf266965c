/*
 * Drives pages 1 to 3 of the program with key presses and mouse clicks, then checks what the pages
 * show and what the tables hold. PagesProgram adds helpers that change the case, bring a page to
 * the front and settle the answer of the file dialog beforehand, so that no dialog waits for a
 * person. Each test starts its own program and opens a new case before it types. Stored values are
 * read after a save or a move to another case, and moving on from the last case gives a blank one
 * before the first comes round.
 */
#include "bound_label.h"
#include "case_page.h"
#include "common_dialog.h"
#include "page1.h"
#include "page2.h"
#include "page3.h"
#include "page4.h"
#include "program.h"
#include "qel.h"
#include "record_commands.h"
#include "test_folder.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSet>
#include <QtTest>

namespace {

// Ends with the separator, so a test appends the name as it stands, blanks included.
const QString NamedCaption = QStringLiteral("Page 1 - Defendant Information - ");
const QString InvalidPicture = QStringLiteral("Invalid Picture Format For Defendant Photograph");
// BMP and PNG both keep colours exactly, so grabbed pixels can be compared with this one for
// equality.
const QColor PictureColor(200, 30, 40);

// The program with the commands, pages and photograph of these tests at hand.
struct PagesProgram : Program {
    void newCase() { qel.records().NewCase(); }
    void saveCase() { qel.records().SaveCase(); }
    void nextCase() { qel.records().NextCase(); }

    // The page with the given number (1 to 6), shown in front.
    CasePage *shown(int page)
    {
        // Callers count pages from one while qel.page() counts from zero: page 3 is index 2.
        CasePage *casePage = qel.page(page - 1);
        casePage->showPage();
        return casePage;
    }
    // Brings the page to the front as well, so that keys can be sent to the box. The result is
    // null when the page has no line edit of that name, which is why callers verify it.
    QLineEdit *box(int page, const QString &name)
    {
        return shown(page)->findChild<QLineEdit *>(name);
    }

    // The open dialog picks this file; an empty path answers Cancel.
    void answerOpen(const QString &path)
    {
        // The path is captured by value because the dialog calls this function later, when
        // answerOpen() has already returned. On Cancel the file name is left untouched.
        qel.CommonDialog1().setResponder([path](CommonDialog::Kind kind, CommonDialog &dialog) {
            if (kind != CommonDialog::Kind::Open || path.isEmpty())
                return false;
            dialog.FileName = path;
            return true;
        });
    }
    // Goes through the real button, so the page's own handling of the dialog is tested. The answer
    // must be in place before the click, because the click opens the dialog. An empty path plays
    // the part of a user who cancels.
    void setPhotograph(const QString &path)
    {
        answerOpen(path);
        QTest::mouseClick(page3()->ui.cmdPhoto, Qt::LeftButton);
    }
    // Asking for the page also shows it in front, so showsPicture() changes the front page too.
    Page3 *page3() { return static_cast<Page3 *>(shown(3)); }
    bool showsPicture() { return !page3()->ui.Image1->pixmap().isNull(); }
};

// Types into the box so that it changes even where the text typed is empty.
void Retype(QLineEdit *box, const QString &text)
{
    // The extra character makes the text change twice and end where it began, which typing an
    // empty string would not do. The box should be empty at the start, since nothing here clears
    // it. With a limit of one character, as in txtMI on page 1, the "#" has to be gone before the
    // real letter fits.
    QTest::keyClicks(box, "#");
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

QString WritePicture(const TestFolder &folder, const QString &name, const char *format)
{
    // The picture is far smaller than a frame and has proportions of 4 to 3, so it can only fill
    // the frame by being stretched. One solid colour makes each pixel predictable.
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(PictureColor);
    const QString path = folder.file(name);
    picture.save(path, format);
    return path;
}

QString WriteTextFile(const TestFolder &folder, const QString &name)
{
    const QString path = folder.file(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // The content has to be something no picture reader accepts, as the test depends on loading to
    // fail although the file exists.
    file.write("Not a picture at all.\n");
    return path;
}

} // namespace

// QtTest runs each _data slot first and then the slot of the same name once for each row. As the
// program is a local variable of the test, rows share no cases, messages or files.
class TestPages1To3 : public QObject {
    Q_OBJECT
private slots:
    void defendantNameGoesToCaptionAndPage4_data();
    void defendantNameGoesToCaptionAndPage4();
    void defendantNameFollowsTheCurrentCase();
    void boxesTakeAtMostTheirMaximumLength_data();
    void boxesTakeAtMostTheirMaximumLength();
    void accessKeyPutsFocusIntoItsBox_data();
    void accessKeyPutsFocusIntoItsBox();
    void everyBoxIsStoredInItsFieldAndFilledBack_data();
    void everyBoxIsStoredInItsFieldAndFilledBack();

    void chosenPictureIsShownStretchedOverTheFrame_data();
    void chosenPictureIsShownStretchedOverTheFrame();
    void cancelKeepsPathPictureAndStoredCase();
    void fileThatIsNoPictureGivesTheMessageAndItsPathIsStored();
    void doubleClickClearsPathAndPicture_data();
    void doubleClickClearsPathAndPicture();
    void frameFollowsTheCurrentCase();
};

void TestPages1To3::defendantNameGoesToCaptionAndPage4_data()
{
    QTest::addColumn<QStringList>("typed"); // first name, middle initial, last name
    QTest::addColumn<QString>("name");

    QTest::newRow("whole name") << QStringList{"Ann", "Q", "Lee"} << "Ann Q Lee";
    // The name is first, middle and last joined by single blanks, and an empty part keeps its
    // blanks. An empty middle initial therefore leaves two blanks between "Ann" and "Lee".
    QTest::newRow("no middle initial") << QStringList{"Ann", "", "Lee"} << "Ann  Lee";
    QTest::newRow("last name only") << QStringList{"", "", "Lee"} << "  Lee";
    QTest::newRow("first name only") << QStringList{"Ann", "", ""} << "Ann  ";
    // Even with nothing left in the boxes the name is two blanks, so the caption is the long form
    // and not the bare one of a new case.
    QTest::newRow("every part emptied") << QStringList{"", "", ""} << "  ";
}

void TestPages1To3::defendantNameGoesToCaptionAndPage4()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, name);
    const QString &first = typed[0], &middle = typed[1], &last = typed[2];

    PagesProgram program;
    QVERIFY(program.start());
    program.newCase();
    Page1 *page = static_cast<Page1 *>(program.shown(1));
    // A new case starts with the bare caption, so the longer one seen below must come from the
    // typing.
    QCOMPARE(page->caption(), QStringLiteral("Page 1 - Defendant Information"));
    // Each of the three boxes changes the name at once, in whatever order they are typed.
    Retype(page->ui.txtMI, middle);
    // For the first row the name grows from " Q " over " Q Lee" to "Ann Q Lee". The boxes are
    // filled out of their reading order to show that each one rebuilds the whole name.
    QCOMPARE(page->caption(), NamedCaption + " " + middle + " ");
    Retype(page->ui.txtLast, last);
    QCOMPARE(page->caption(), NamedCaption + " " + middle + " " + last);
    Retype(page->ui.txtFirst, first);
    QCOMPARE(page->caption(), NamedCaption + name);
    QCOMPARE(page->subWindow()->windowTitle(), NamedCaption + name);
    QCOMPARE(program.qel.page4()->ui.lblDefendant->text(), name);
}

void TestPages1To3::defendantNameFollowsTheCurrentCase()
{
    PagesProgram program;
    QVERIFY(program.start());
    Page1 *page = static_cast<Page1 *>(program.shown(1));
    for (const QStringList &name :
         {QStringList{"Lee", "Q", "Ann"}, QStringList{"Fox", "", "Bob"}}) {
        // Opening the second case must keep what was typed into the first, because saveCase() is
        // called only once, after the loop. Each list holds last name, middle initial and first
        // name, in that order.
        program.newCase();
        QTest::keyClicks(page->ui.txtLast, name[0]);
        QTest::keyClicks(page->ui.txtMI, name[1]);
        QTest::keyClicks(page->ui.txtFirst, name[2]);
    }
    program.saveCase();

    // The current case is the last one, so the first move reaches the blank record and gives the
    // name of two blanks. The next two moves pass through the cases in the order they were added.
    for (const QString name : {"  ", "Ann Q Lee", "Bob  Fox"}) {
        program.nextCase();
        QCOMPARE(page->caption(), NamedCaption + name);
        QCOMPARE(program.qel.page4()->ui.lblDefendant->text(), name);
    }
}

void TestPages1To3::boxesTakeAtMostTheirMaximumLength_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("takes");

    QTest::newRow("Page1 middle initial") << 1 << "txtMI"
                                          << "J";
    QTest::newRow("Page1 state") << 1 << "txtState"
                                 << "JK";
    QTest::newRow("Page1 plate state") << 1 << "txtVeState"
                                       << "JK";
    QTest::newRow("Page1 partner's state") << 1 << "txtSpState"
                                           << "JK";
    // The limit here is two characters, while the box of the same name on page 1 takes one.
    QTest::newRow("Page2 middle initial") << 2 << "txtMI"
                                          << "JK";
    QTest::newRow("Page2 state") << 2 << "txtState"
                                 << "JK";
    QTest::newRow("Page2 plate state") << 2 << "txtVeState"
                                       << "JK";
    // This row shows that the typed text arrives whole where no limit is set, so the short results
    // above are due to the limits.
    QTest::newRow("a box without a limit") << 1 << "txtCity"
                                           << "JKLMNOPQRSTUVWXYZ";
}

void TestPages1To3::boxesTakeAtMostTheirMaximumLength()
{
    QFETCH(int, page);
    QFETCH(QString, box);
    QFETCH(QString, takes);

    PagesProgram program;
    QVERIFY(program.start());
    program.newCase();
    QLineEdit *edit = program.box(page, box);
    QVERIFY(edit);
    // The limit works key by key: a box for two characters keeps "JK" and ignores the other
    // fifteen letters.
    QTest::keyClicks(edit, "JKLMNOPQRSTUVWXYZ");
    QCOMPARE(edit->text(), takes);
}

void TestPages1To3::accessKeyPutsFocusIntoItsBox_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("key");
    // Where one letter marks several captions, pressing it again moves on to the next of them.
    QTest::addColumn<QStringList>("reaches");

    QTest::newRow("Page1 Alt+D") << 1 << int(Qt::Key_D) << QStringList{"txtLast"};
    QTest::newRow("Page1 Alt+B") << 1 << int(Qt::Key_B) << QStringList{"txtDOB"};
    QTest::newRow("Page1 Alt+S") << 1 << int(Qt::Key_S) << QStringList{"txtSocial"};
    QTest::newRow("Page1 Alt+A") << 1 << int(Qt::Key_A) << QStringList{"txtAddress"};
    QTest::newRow("Page1 Alt+C") << 1 << int(Qt::Key_C) << QStringList{"txtCity"};
    QTest::newRow("Page1 Alt+Z") << 1 << int(Qt::Key_Z) << QStringList{"txtZip"};
    QTest::newRow("Page1 Alt+P") << 1 << int(Qt::Key_P) << QStringList{"txtPhone"};
    QTest::newRow("Page2 Alt+N") << 2 << int(Qt::Key_N) << QStringList{"txtLast"};
    QTest::newRow("Page2 Alt+D") << 2 << int(Qt::Key_D) << QStringList{"txtDOB"};
    QTest::newRow("Page2 Alt+S") << 2 << int(Qt::Key_S) << QStringList{"txtSS"};
    QTest::newRow("Page2 Alt+A") << 2 << int(Qt::Key_A) << QStringList{"txtAddress"};
    QTest::newRow("Page2 Alt+C") << 2 << int(Qt::Key_C) << QStringList{"txtCity"};
    QTest::newRow("Page2 Alt+Z") << 2 << int(Qt::Key_Z) << QStringList{"txtZip"};
    QTest::newRow("Page2 Alt+P") << 2 << int(Qt::Key_P) << QStringList{"txtPhone"};
    QTest::newRow("Page3 Alt+G") << 3 << int(Qt::Key_G) << QStringList{"txtGender"};
    QTest::newRow("Page3 Alt+R") << 3 << int(Qt::Key_R) << QStringList{"txtRace"};
    // Height and hair share the letter H, so this row needs two presses and expects both boxes.
    QTest::newRow("Page3 Alt+H") << 3 << int(Qt::Key_H) << QStringList{"txtHeight", "txtHair"};
    QTest::newRow("Page3 Alt+E") << 3 << int(Qt::Key_E) << QStringList{"txtEye"};
    QTest::newRow("Page3 Alt+W") << 3 << int(Qt::Key_W) << QStringList{"txtWeight"};
    QTest::newRow("Page3 Alt+B") << 3 << int(Qt::Key_B) << QStringList{"txtBeard"};
    QTest::newRow("Page3 Alt+L") << 3 << int(Qt::Key_L) << QStringList{"txtGlasses"};
    QTest::newRow("Page3 Alt+C") << 3 << int(Qt::Key_C) << QStringList{"txtContacts"};
    // The second stop is the photograph button, which is why the names listed are those of widgets
    // and not only of boxes.
    QTest::newRow("Page3 Alt+S") << 3 << int(Qt::Key_S) << QStringList{"txtScars", "cmdPhoto"};
    QTest::newRow("Page3 Alt+T") << 3 << int(Qt::Key_T) << QStringList{"txtTattoos"};
}

void TestPages1To3::accessKeyPutsFocusIntoItsBox()
{
    QFETCH(int, page);
    QFETCH(int, key);
    QFETCH(QStringList, reaches);

    PagesProgram program;
    QVERIFY(program.start());
    // Alt+S on page 3 can reach the photograph button, so Cancel is prepared in case the press
    // also opens the dialog.
    program.answerOpen(QString());
    program.newCase();
    CasePage *casePage = program.shown(page);
    program.qel.activateWindow();
    // Qt delivers shortcuts only to the active window, so a key sent earlier could be lost.
    QVERIFY(QTest::qWaitForWindowActive(&program.qel));

    QLineEdit *start = nullptr;
    // Takes the first box that the key is not meant to reach. Starting in one of the expected
    // boxes would let the test pass without the focus moving.
    for (QLineEdit *box : casePage->findChildren<QLineEdit *>())
        if (!start && !reaches.contains(box->objectName()))
            start = box;
    start->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), start);

    QSet<QString> reached;
    // There is one press for each expected widget, sent from wherever the last press left the
    // focus. The names go into a set, so their order is free, but each must turn up: for Alt+H,
    // two presses landing on txtHeight would give one name and fail.
    for (int press = 0; press < reaches.size(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && casePage->isAncestorOf(focus));
        reached << focus->objectName();
    }
    QCOMPARE(reached, QSet<QString>(reaches.begin(), reaches.end()));
    // The key is spent on the access key: no letter lands in a box, no menu opens.
    QCOMPARE(start->text(), QString());
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(program.messages.messages().empty());
}

void TestPages1To3::everyBoxIsStoredInItsFieldAndFilledBack_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("field");

    // Adds one row for each box of a page that is stored in the given table. The row's name spells
    // out the link, for example "Page1.txtLast -> Defendant.Last", so a failure names both ends.
    const auto rows = [](int page, const QString &table,
                         std::initializer_list<std::pair<const char *, const char *>> boxes) {
        for (const auto &[box, field] : boxes)
            QTest::addRow("Page%d.%s -> %s.%s", page, box, qPrintable(table), field)
                << page << QString(box) << table << QString(field);
    };
    rows(1, "Defendant",
         {{"txtLast", "Last"},
          {"txtMI", "Middle"},
          {"txtFirst", "First"},
          {"txtDOB", "DOB"},
          {"txtSocial", "SS#"},
          {"txtAddress", "Address"},
          {"txtCity", "City"},
          {"txtState", "State"},
          {"txtZip", "ZipCode"},
          {"txtPhone", "Phone"},
          {"txtVeDriver", "License#"},
          {"txtVeExpire", "Expires"}});
    // Field names repeat between tables: "Phone" belongs to Defendant, Employer and Military
    // alike. Only table and field together tell where a box is stored.
    rows(1, "Employer",
         {{"txtEmName", "Name"},
          {"txtEmAddress", "Address"},
          {"txtEmPhone", "Phone"},
          {"txtJob", "Job"}});
    rows(1, "Military",
         {{"txtMiID", "ID #"},
          {"txtMiRank", "Rank"},
          {"txtMiBuilding", "Building#"},
          {"txtMiUnit", "Unit#"},
          {"txtMiISG", "ISG"},
          {"txtMiPCS", "PCS"},
          {"txtMiETS", "Ets"},
          {"txtMiPhone", "Phone"}});
    rows(1, "Vehicle/Spouse",
         {{"txtVeMake", "Make"},
          {"txtVeModel", "Model"},
          {"txtVeYear", "Year"},
          {"txtVeColor", "Color"},
          {"txtVeLicense", "Plate#"},
          {"txtVeState", "State"},
          {"txtVeClear", "ClearTitle?"},
          {"txtSpName", "Name"},
          {"txtSpDOB", "DOB"},
          {"txtSpSS", "SS#"},
          {"txtSpPhone", "Phone"},
          {"txtSpAddress", "Address"},
          {"txtSpCity", "SpCity"},
          {"txtSpState", "SpState"},
          {"txtSpZip", "SpZip"}});
    // Page 2 reuses box names of page 1, such as txtLast, so the page number has to go with each
    // name.
    rows(2, "Co-Signer",
         {{"txtLast", "Last"},
          {"txtMI", "MI"},
          {"txtFirst", "First"},
          {"txtDOB", "DOB"},
          {"txtSS", "SS#"},
          {"txtAddress", "Address"},
          {"txtCity", "City"},
          {"txtState", "State"},
          {"txtZip", "ZipCode"},
          {"txtPhone", "Phone"},
          {"txtJob", "Job"},
          {"txtEmName", "Employer"},
          {"txtEmAddress", "EmAddress"},
          {"txtEmPhone", "EmPhone"},
          {"txtOwnRent", "OwnRent?"},
          {"txtHowLong", "HowLong?"}});
    // Table and field names are handed to stored() exactly as written here, so they must follow
    // the spelling in the database, not the usual one.
    rows(2, "Co-Siger2",
         {{"txtVeYear", "Vehicles"},
          {"txtVeColor", "Color"},
          {"txtVeMake", "Make"},
          {"txtVeModel", "Model"},
          {"txtVeDriver", "License#"},
          {"txtVeLicense", "Plate#"},
          {"txtVeState", "VeState"},
          {"txtVeExpire", "Expires"},
          {"txtClear", "ClearTitle?"},
          {"txtBank", "BankName"},
          {"txtAccount", "Account#"}});
    rows(3, "Appearance",
         {{"txtGender", "Gender"},
          {"txtRace", "Race"},
          {"txtHeight", "Height"},
          {"txtEye", "Eyes"},
          {"txtHair", "Hair"},
          {"txtWeight", "Weight"},
          {"txtBeard", "Beard"},
          {"txtGlasses", "Glasses"},
          {"txtContacts", "Contacts"},
          {"txtScars", "Scars"},
          {"txtTattoos", "Tattoos"}});
}

void TestPages1To3::everyBoxIsStoredInItsFieldAndFilledBack()
{
    QFETCH(int, page);
    QFETCH(QString, box);
    QFETCH(QString, table);
    QFETCH(QString, field);

    PagesProgram program;
    QVERIFY(program.start());
    program.newCase();
    QLineEdit *edit = program.box(page, box);
    QVERIFY(edit);
    // The apostrophe, blank and "#" are characters that can upset a query put together as text, so
    // they must survive both storing and reading.
    QTest::keyClicks(edit, "O'Hara #7");
    // Read back from the box, because a limit may have shortened the text: a box for two
    // characters holds only "O'" here.
    const QString typed = edit->text();
    QVERIFY(!typed.isEmpty());
    program.saveCase();
    // The list holds one value for each stored case, so this also shows that saving added exactly
    // one.
    QCOMPARE(program.stored(table, field), QStringList{typed});

    // Past the last case, then round to the first.
    program.nextCase();
    // The blank record between the two moves proves that the box was emptied, so the text seen
    // afterwards was really read from the table.
    QCOMPARE(edit->text(), QString());
    program.nextCase();
    QCOMPARE(edit->text(), typed);
}

void TestPages1To3::chosenPictureIsShownStretchedOverTheFrame_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("format");

    QTest::newRow("Windows bitmap") << "face.bmp"
                                    << "BMP";
    QTest::newRow("PNG picture") << "face.png"
                                 << "PNG";
}

void TestPages1To3::chosenPictureIsShownStretchedOverTheFrame()
{
    QFETCH(QString, file);
    QFETCH(QString, format);

    PagesProgram program;
    QVERIFY(program.start());
    program.newCase();
    const QString path = WritePicture(program.folder, file, qPrintable(format));
    QString title, filter;
    // The responder refers to variables of this function, so the dialog may be opened only while
    // they exist, as the click below does. It notes title and filter at the moment the dialog is
    // shown, when the page has already set them.
    program.qel.CommonDialog1().setResponder([&](CommonDialog::Kind kind, CommonDialog &dialog) {
        title = dialog.DialogTitle;
        filter = dialog.Filter;
        dialog.FileName = path;
        return kind == CommonDialog::Kind::Open;
    });
    Page3 *page = program.page3();
    QTest::mouseClick(page->ui.cmdPhoto, Qt::LeftButton);

    QCOMPARE(title, QStringLiteral("Finding A Picture"));
    QCOMPARE(filter,
             QStringLiteral("Windows Pictures (*.BMP, *.DIB)|*.bmp;*.dib|All Files (*.*)|*.*"));
    QCOMPARE(page->ui.lblPhoto->text(), path);
    QVERIFY(program.messages.messages().empty());
    // The picture covers the whole frame, whatever its own proportions.
    const QImage shown = page->ui.Image1->grab().toImage();
    QCOMPARE(shown.size(), page->ui.Picture1->size());
    // A picture that kept its proportions would leave bars at two sides, and one drawn unscaled
    // would cover a few pixels only. Two opposite corners and the centre catch both.
    for (const QPoint &point : {QPoint(0, 0), shown.rect().center(), shown.rect().bottomRight()})
        QCOMPARE(shown.pixelColor(point), PictureColor);

    program.saveCase();
    QCOMPARE(program.stored("Appearance", "PhotoPath"), QStringList{path});
}

void TestPages1To3::cancelKeepsPathPictureAndStoredCase()
{
    PagesProgram program;
    QVERIFY(program.start());
    program.newCase();
    const QString path = WritePicture(program.folder, "face.bmp", "BMP");
    program.setPhotograph(path);
    program.saveCase();

    // The empty path makes the dialog return false, after which the page must behave as if the
    // button had not been pressed.
    program.setPhotograph(QString());
    QCOMPARE(program.page3()->ui.lblPhoto->text(), path);
    QVERIFY(program.showsPicture());
    QVERIFY(program.messages.messages().empty());
    // Leaving the case gives a path changed by mistake the chance to be written, so the table is
    // read only after the move.
    program.nextCase();
    QCOMPARE(program.stored("Appearance", "PhotoPath"), QStringList{path});
}

void TestPages1To3::fileThatIsNoPictureGivesTheMessageAndItsPathIsStored()
{
    PagesProgram program;
    QVERIFY(program.start());
    program.newCase();
    // A good picture comes first, so that the empty frame checked later means it was removed and
    // not that it never was there.
    program.setPhotograph(WritePicture(program.folder, "face.bmp", "BMP"));
    QVERIFY(program.showsPicture());

    const QString path = WriteTextFile(program.folder, "notes.txt");
    program.setPhotograph(path);
    // The count is checked before front() is called, which needs at least one message. A failed
    // comparison ends the test here.
    QCOMPARE(program.messages.messages().size(), std::size_t(1));
    const MessageLog::Message &message = program.messages.messages().front();
    QCOMPARE(message.prompt, InvalidPicture);
    QCOMPARE(message.style, 16);
    QCOMPARE(message.title, QStringLiteral("Varrow"));
    QVERIFY(!program.showsPicture());
    // The path stays although the file could not be shown: the label and the table record what was
    // chosen, not what was loaded.
    QCOMPARE(program.page3()->ui.lblPhoto->text(), path);

    program.saveCase();
    QCOMPARE(program.stored("Appearance", "PhotoPath"), QStringList{path});
}

void TestPages1To3::doubleClickClearsPathAndPicture_data()
{
    QTest::addColumn<QString>("clicked");

    QTest::newRow("on the photograph") << "Image1";
    QTest::newRow("on its path") << "lblPhoto";
}

void TestPages1To3::doubleClickClearsPathAndPicture()
{
    QFETCH(QString, clicked);

    PagesProgram program;
    QVERIFY(program.start());
    program.newCase();
    const QString path = WritePicture(program.folder, "face.bmp", "BMP");
    program.setPhotograph(path);
    program.saveCase();
    QCOMPARE(program.stored("Appearance", "PhotoPath"), QStringList{path});

    Page3 *page = program.page3();
    // Both names belong to a BoundLabel, so one lookup serves both rows.
    QTest::mouseDClick(page->findChild<BoundLabel *>(clicked), Qt::LeftButton);
    QCOMPARE(page->ui.lblPhoto->text(), QString());
    QVERIFY(!program.showsPicture());
    QVERIFY(program.messages.messages().empty());
    program.saveCase();
    // The expected list has one empty entry, which differs from an empty list: the case is still
    // there and only its path is cleared.
    QCOMPARE(program.stored("Appearance", "PhotoPath"), QStringList{QString()});
}

void TestPages1To3::frameFollowsTheCurrentCase()
{
    PagesProgram program;
    QVERIFY(program.start());
    const QString face = WritePicture(program.folder, "face.bmp", "BMP");
    const QString gone = WritePicture(program.folder, "gone.bmp", "BMP");
    // Builds three cases: one with a picture, one without and one whose picture file is about to
    // disappear.
    program.newCase();
    program.setPhotograph(face);
    program.newCase();
    program.newCase();
    program.setPhotograph(gone);
    program.saveCase();
    // The file may go only after it was chosen, or the message would already appear while the case
    // is being set up.
    QFile::remove(gone);
    Page3 *page = program.page3();

    // The four moves reach the blank record, then the first, second and third case.
    program.nextCase();
    QVERIFY(!program.showsPicture());
    program.nextCase();
    QCOMPARE(page->ui.lblPhoto->text(), face);
    QVERIFY(program.showsPicture());

    // The second case follows one with a picture, so this catches a picture left over from the
    // case before.
    program.nextCase();
    QCOMPARE(page->ui.lblPhoto->text(), QString());
    QVERIFY(!program.showsPicture());
    QVERIFY(program.messages.messages().empty());

    program.nextCase();
    QCOMPARE(page->ui.lblPhoto->text(), gone);
    QVERIFY(!program.showsPicture());
    // One message in all: the missing file is reported when its case is reached, while the blank
    // record and the case without a path stay silent.
    QCOMPARE(program.messages.prompts(), QStringList{InvalidPicture});
}

// The include below is needed because the class with Q_OBJECT is declared in a .cpp file and not
// in a header.
QTEST_MAIN(TestPages1To3)
#include "tst_pages_1to3.moc"
