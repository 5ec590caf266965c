/*
 * Tests the password from its stored form to the start-up prompt and the dialog that changes it.
 * The first tests call the hash functions directly; the others start a whole Qel on a temporary
 * folder through Desk and read the Security table back from the store. The prompt holds up StartUp
 * until it is answered, so a test arms Desk::atPrompt before Desk::start, and the body given there
 * plays the user. The change dialog is opened from the menu and does not block, so tests work on
 * it directly and wait for their QPointer to turn null.
 */
#include "bound_tables.h"
#include "case_page.h"
#include "menus.h"
#include "page1.h"
#include "password_hash.h"
#include "password_prompt.h"
#include "program.h"
#include "qel.h"
#include "set_password.h"
#include "test_folder.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// "Secret" hashed with 1,000 iterations, as a weaker earlier version might have stored it.
const QString WeakHash = QStringLiteral("$pbkdf2-sha256$1000$MDEyMzQ1Njc4OWFiY2RlZg==$"
                                        "wDKLJCLIGZEGEiQjS+kU85xDbindO3Vwb9+igz90txo=");

// Puts another iteration count in front of the salt and digest of WeakHash; Hashed(1000) equals
// WeakHash. The digest belongs to 1,000 iterations, so other counts serve to test how the form is
// read, not whether a password matches.
QString Hashed(int iterations)
{
    return QStringLiteral("$pbkdf2-sha256$%1$MDEyMzQ1Njc4OWFiY2RlZg==$"
                          "wDKLJCLIGZEGEiQjS+kU85xDbindO3Vwb9+igz90txo=")
        .arg(iterations);
}

// The value goes between the single quotes as it stands, so callers must pass text without an
// apostrophe. The statement changes existing rows; on an empty Security table it does nothing.
QString SetPasswordSql(const QString &value)
{
    return QStringLiteral(R"(UPDATE "Security" SET "Password" = '%1')").arg(value);
}

// One program folder that the program is started in, ended and started in again.
struct Desk {
    // Members are destroyed in reverse order: first context with its timers, then the program, and
    // after it the folder and the message log that the program works with. Keep the declarations
    // in this order.
    MessageLog messages;
    TestFolder folder;
    std::unique_ptr<Qel> qel;
    QObject context;

    explicit Desk(const QStringList &statements = {}) { StoreCases(folder, {"Lee"}, statements); }
    // Returns false only when Load fails. A cancelled prompt or an unreadable stored value ends
    // the program inside StartUp and start() still returns true, so tests look at Qel::ended or
    // Timer2 as well.
    bool start()
    {
        // The new Qel is built before the assignment deletes the old one. Tests that start twice
        // call qel.reset() first, so that two programs do not work on the same folder at once.
        qel = std::make_unique<Qel>(folder.path());
        if (!qel->Load())
            return false;
        qel->StartUp();
        return true;
    }
    QString stored() const
    {
        // value(0) gives an empty string for a table without rows, so a missing row and an empty
        // password look the same here.
        return StoredColumn(folder.storePath(), "Security", "Password").value(0);
    }
    // What the store's files hold, every byte, upper-cased.
    QByteArray fileBytes() const
    {
        QByteArray bytes;
        // The pattern also takes in files whose names go on after "qel_221.dat", such as a journal
        // beside the store, where an old value could remain after the row has changed. Because the
        // bytes are returned in capitals, the text searched for must be in capitals too.
        for (const QFileInfo &file : QDir(folder.path()).entryInfoList({"qel_221.dat*"})) {
            QFile data(file.filePath());
            if (data.open(QIODevice::ReadOnly))
                bytes += data.readAll();
        }
        return bytes.toUpper();
    }
    // Runs the body on the start-up prompt once it is open; a prompt the body leaves open is
    // cancelled, so that a failing test ends instead of waiting for a person.
    void atPrompt(std::function<void(Password &)> body)
    {
        // A child of context, so a timer whose prompt does not open goes on polling until the Desk
        // is destroyed, and no longer.
        auto poll = new QTimer(&context);
        poll->setInterval(10);
        // The body is captured by value because atPrompt returns before the prompt opens; the
        // locals a body refers to must still exist when it runs.
        QObject::connect(poll, &QTimer::timeout, poll, [poll, body] {
            QPointer<Password> prompt = qobject_cast<Password *>(QApplication::activeModalWidget());
            if (!prompt)
                return;
            // Stopped before the body runs: the body may spin the event loop, with QTRY_VERIFY for
            // instance, and a further timeout would start it again inside itself.
            poll->stop();
            body(*prompt);
            // A failed QVERIFY in the body returns from the body alone, so control comes back
            // here. The QPointer is tested first because the prompt may have been deleted by then.
            if (prompt && prompt->isVisible())
                prompt->reject();
        });
        poll->start();
    }
    // Gives null when the active modal window is not a SetPassword. The dialog is deleted after it
    // closes, so callers keep the result in a QPointer and take its turning null as the sign that
    // the dialog is done.
    SetPassword *openChangeDialog()
    {
        qel->menus().mnuPasswords->trigger();
        return qobject_cast<SetPassword *>(QApplication::activeModalWidget());
    }
};

void TypeAndEnter(QLineEdit *box, const QString &text)
{
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// Types into whatever the boxes already hold. While Text1 is disabled the old password must be
// empty: no key is then sent to it.
void FillIn(SetPassword &dialog, const QString &oldPassword, const QString &newPassword,
            const QString &again)
{
    QTest::keyClicks(dialog.ui.Text1, oldPassword);
    QTest::keyClicks(dialog.ui.Text2, newPassword);
    QTest::keyClicks(dialog.ui.Text3, again);
}

bool IsError(const MessageLog::Message &message, const QString &prompt)
{
    return message.prompt == prompt && message.style == 16 && message.title == "Error";
}

// A box without text has no selection and selectionStart() is then -1, so the start is checked
// only when there is text. The row "empty" of the prompt test needs this.
bool FocusedAndAllSelected(QLineEdit *box)
{
    return box->hasFocus() && box->selectedText() == box->text() &&
           (box->text().isEmpty() || box->selectionStart() == 0);
}

} // namespace

class TestPassword : public QObject {
    Q_OBJECT
private slots:
    void matchRule_data();
    void matchRule();
    void hashedFormIsFreshlySaltedEveryTime();
    void formOfTheStoredValue_data();
    void formOfTheStoredValue();

    void noPasswordStartsWithoutAPrompt();
    void promptOpensBeforeTheFirstCaseAndThePoller();
    void promptRefusesAndTakesTheNextTry_data();
    void promptRefusesAndTakesTheNextTry();
    void leavingThePromptEndsTheProgramWithoutSaving_data();
    void leavingThePromptEndsTheProgramWithoutSaving();
    void olderStoredValueIsHashedAgainAtTheRightAnswer_data();
    void olderStoredValueIsHashedAgainAtTheRightAnswer();
    void unreadableStoredValueIsToldAndTheProgramEnds_data();
    void unreadableStoredValueIsToldAndTheProgramEnds();
    void typedPasswordsAreClearedOnceUsed();

    void setPasswordIsAskedFromTheNextStartOn();
    void oldPasswordIsCheckedIgnoringLetterCase();
    void unequalNewPasswordsAreRefused_data();
    void unequalNewPasswordsAreRefused();
    void onlyEnterInTheReEnterBoxActsAsOk();
    void leavingTheDialogKeepsTheStoredValue_data();
    void leavingTheDialogKeepsTheStoredValue();
    void emptyNewPasswordRemovesThePassword();
    void clearTextPasswordOfAnEarlierFileIsAcceptedUntilChanged();
    void passwordThatCannotBeStoredIsToldAndTheDialogStays_data();
    void passwordThatCannotBeStoredIsToldAndTheDialogStays();
    void retryAfterAFailedWriteIsCheckedAgainstTheStoredValue();
    void securityTableWithoutARowGetsItsRow();
};

// Pins the rule: letter case is ignored for hashed and clear values alike, blanks count, and an
// empty entry matches only where no password is set.
void TestPassword::matchRule_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("matches");

    const QString hashed = *HashPassword("Secret");
    QTest::newRow("hashed, as set") << hashed << "Secret" << true;
    QTest::newRow("hashed, other letter case") << hashed << "sECRET" << true;
    QTest::newRow("hashed, leading blank") << hashed << " Secret" << false;
    QTest::newRow("hashed, trailing blank") << hashed << "Secret " << false;
    QTest::newRow("hashed, empty") << hashed << "" << false;
    QTest::newRow("hashed, other text") << hashed << "Secrets" << false;
    // Typing the stored text must fail, which shows that a value with the marker is checked as a
    // hash and not compared as clear text.
    QTest::newRow("hashed, the stored text itself") << hashed << hashed << false;
    QTest::newRow("clear, other letter case") << "Secret"
                                              << "SECRET" << true;
    QTest::newRow("clear, trailing blank") << "Secret"
                                           << "Secret " << false;
    QTest::newRow("clear, empty") << "Secret"
                                  << "" << false;
    QTest::newRow("none, empty") << ""
                                 << "" << true;
    QTest::newRow("none, some text") << ""
                                     << "Secret" << false;
}

void TestPassword::matchRule()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, matches);
    QCOMPARE(PasswordMatches(typed, stored), matches);
}

void TestPassword::hashedFormIsFreshlySaltedEveryTime()
{
    const QString first = *HashPassword("Secret");
    const QString second = *HashPassword("Secret");
    QVERIFY(first != second);
    for (const QString &stored : {first, second}) {
        QVERIFY(stored.startsWith(PasswordHash::Marker));
        QVERIFY(!stored.contains("secret", Qt::CaseInsensitive));
        QVERIFY(PasswordMatches("SECRET", stored));
    }
}

// Rehashing is expected for clear text and for a count below today's. A damaged value is not to be
// rehashed, as no typed password can be checked against it.
void TestPassword::formOfTheStoredValue_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("needsRehash");

    const auto hashed = int(StoredPasswordForm::Hashed);
    const auto damaged = int(StoredPasswordForm::Damaged);
    QTest::newRow("none") << "" << int(StoredPasswordForm::None) << false;
    QTest::newRow("clear") << "Secret" << int(StoredPasswordForm::Clear) << true;
    QTest::newRow("today's strength") << *HashPassword("Secret") << hashed << false;
    QTest::newRow("weaker") << WeakHash << hashed << true;
    // The limit is inclusive: 10,000,000 iterations are still read as a hash, 10,000,001 make the
    // value Damaged. A count above today's needs no rehash.
    QTest::newRow("stronger, up to the most we read") << Hashed(10000000) << hashed << false;
    QTest::newRow("beyond the most we read") << Hashed(10000001) << damaged << false;
    // Cuts the 0 out of "$0$", so that the field between the two dollar signs is empty.
    QTest::newRow("no count") << Hashed(0).replace("$0$", "$$") << damaged << false;
    QTest::newRow("count not a number")
        << Hashed(1000).replace("$1000$", "$many$") << damaged << false;
    QTest::newRow("salt not base64") << Hashed(1000).replace("MDEy", "!!!!") << damaged << false;
    // Base64 comes in groups of four characters, so cutting eight leaves text that still decodes,
    // but to 27 bytes in place of the 32 of SHA-256. The length has to be checked, not just the
    // alphabet.
    QTest::newRow("digest cut short") << WeakHash.chopped(8) << damaged << false;
    QTest::newRow("marker alone") << PasswordHash::Marker << damaged << false;
}

void TestPassword::formOfTheStoredValue()
{
    QFETCH(QString, stored);
    QFETCH(int, form);
    QFETCH(bool, needsRehash);
    QCOMPARE(int(FormOfStoredPassword(stored)), form);
    QCOMPARE(NeedsRehash(stored), needsRehash);
    if (form == int(StoredPasswordForm::Damaged))
        QVERIFY(!PasswordMatches("Secret", stored));
}

void TestPassword::noPasswordStartsWithoutAPrompt()
{
    Desk desk;
    bool prompted = false;
    // Were a prompt to open, the body would set the flag and atPrompt would cancel the prompt, so
    // the test would fail and not hang.
    desk.atPrompt([&prompted](Password &) { prompted = true; });
    QVERIFY(desk.start());
    QVERIFY(!prompted);
    QVERIFY(desk.qel->Timer2.isActive());
    QVERIFY(PageVisible(*desk.qel, Page1::Index));
    QVERIFY(desk.messages.messages().empty());
}

void TestPassword::promptOpensBeforeTheFirstCaseAndThePoller()
{
    Desk desk({SetPasswordSql(*HashPassword("Secret"))});
    // Both flags start as true, the failing value, so the test also fails if the prompt does not
    // open and the body is not run.
    bool pollerWhileAsked = true;
    bool caseShownWhileAsked = true;
    desk.atPrompt([&](Password &prompt) {
        pollerWhileAsked = desk.qel->Timer2.isActive();
        caseShownWhileAsked = PageVisible(*desk.qel, Page1::Index);
        QCOMPARE(prompt.size(), QSize(359, 85));
        QCOMPARE(prompt.pos(), QPoint(29, 56));
        QVERIFY(prompt.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(prompt.ui.Label1->text(), QStringLiteral("&Enter Password:"));
        QCOMPARE(prompt.ui.Label1->buddy(), prompt.ui.Text1);
        QCOMPARE(prompt.ui.Text1->echoMode(), QLineEdit::Password);
        QVERIFY(prompt.ui.Text1->text().isEmpty());
        QTRY_VERIFY(prompt.ui.Text1->hasFocus());
        QTest::keyClick(prompt.ui.Text1, Qt::Key_Tab);
        QVERIFY(prompt.ui.Command1->hasFocus());
        QTest::keyClick(prompt.ui.Command1, Qt::Key_Tab);
        QVERIFY(prompt.ui.Command2->hasFocus());
        QVERIFY(!prompt.ui.Command1->isDefault() && !prompt.ui.Command2->isDefault());
        TypeAndEnter(prompt.ui.Text1, "sEcReT");
    });
    QVERIFY(desk.start());
    QVERIFY(!pollerWhileAsked);
    QVERIFY(!caseShownWhileAsked);
    QVERIFY(desk.qel->Timer2.isActive());
    QVERIFY(PageVisible(*desk.qel, Page1::Index));
    QCOMPARE(desk.qel->page1()->ui.txtLast->text(), QStringLiteral("Lee"));
    QVERIFY(desk.messages.messages().empty());
}

void TestPassword::promptRefusesAndTakesTheNextTry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("one more leading blank") << " Secret";
    QTest::newRow("one more trailing blank") << "Secret ";
    QTest::newRow("empty") << "";
    QTest::newRow("other text") << "Secrets";
}

void TestPassword::promptRefusesAndTakesTheNextTry()
{
    QFETCH(QString, typed);
    Desk desk({SetPasswordSql(*HashPassword("Secret"))});
    bool refused = false;
    desk.atPrompt([&](Password &prompt) {
        QTest::keyClicks(prompt.ui.Text1, typed);
        // In the prompt Command2 is OK and Command1 is Cancel; in the SetPassword dialog it is the
        // other way round.
        QTest::mouseClick(prompt.ui.Command2, Qt::LeftButton);
        QVERIFY(prompt.isVisible());
        QCOMPARE(int(desk.messages.messages().size()), 1);
        QVERIFY(IsError(desk.messages.messages().front(), "Invalid Password!"));
        // The refused text must be selected as a whole: otherwise " Secret" followed by "secret"
        // would make " Secretsecret" and the second try would be refused too.
        QTRY_VERIFY(FocusedAndAllSelected(prompt.ui.Text1));
        QCOMPARE(prompt.ui.Text1->text(), typed);
        refused = true;
        // Typing over the selection makes the second try.
        TypeAndEnter(prompt.ui.Text1, "secret");
    });
    QVERIFY(desk.start());
    QVERIFY(refused);
    QCOMPARE(int(desk.messages.messages().size()), 1);
    QVERIFY(desk.qel->Timer2.isActive());
}

void TestPassword::leavingThePromptEndsTheProgramWithoutSaving_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Esc") << true;
}

void TestPassword::leavingThePromptEndsTheProgramWithoutSaving()
{
    QFETCH(bool, escape);
    Desk desk({SetPasswordSql(*HashPassword("Secret"))});
    // Pointers, because the Qel to be watched is made inside desk.start(). The prompt's body runs
    // after it exists and before the program ends, so the spies are attached there.
    std::unique_ptr<QSignalSpy> ended;
    std::unique_ptr<QSignalSpy> closing;
    desk.atPrompt([&](Password &prompt) {
        ended = std::make_unique<QSignalSpy>(desk.qel.get(), &Qel::ended);
        closing = std::make_unique<QSignalSpy>(desk.qel.get(), &Qel::closing);
        // The first case is on the pages and changed, as if it had been shown and typed in.
        desk.qel->page1()->ui.txtFirst->setText("Ann");
        // The right password is typed but not confirmed: Cancel and Esc must end the program all
        // the same.
        QTest::keyClicks(prompt.ui.Text1, "Secret");
        if (escape)
            QTest::keyClick(prompt.ui.Text1, Qt::Key_Escape);
        else
            QTest::mouseClick(prompt.ui.Command1, Qt::LeftButton);
    });
    QVERIFY(desk.start());
    QVERIFY(ended && closing);
    QCOMPARE(ended->count(), 1);
    QVERIFY(!desk.qel->Timer2.isActive());
    QVERIFY(!PageVisible(*desk.qel, Page1::Index));
    // The window going away afterwards runs no shut-down either: no save, no closing sound.
    desk.qel->close();
    QCOMPARE(closing->count(), 0);
    QCOMPARE(ended->count(), 1);
    QCOMPARE(StoredColumn(desk.folder.storePath(), "Defendant", "First"), QStringList{""});
}

// Clear text and a low iteration count lead to a new stored value. One at today's strength must
// stay the same to the last character, so a start does not write a new salt without need.
void TestPassword::olderStoredValueIsHashedAgainAtTheRightAnswer_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("storedAgain");
    QTest::newRow("in the clear") << "Secret" << true;
    QTest::newRow("hashed with fewer iterations") << WeakHash << true;
    QTest::newRow("hashed at today's strength") << *HashPassword("Secret") << false;
}

void TestPassword::olderStoredValueIsHashedAgainAtTheRightAnswer()
{
    QFETCH(QString, stored);
    QFETCH(bool, storedAgain);
    Desk desk({SetPasswordSql(stored)});
    desk.atPrompt([](Password &prompt) { TypeAndEnter(prompt.ui.Text1, "sEcReT"); });
    QVERIFY(desk.start());
    QVERIFY(desk.qel->Timer2.isActive());
    const QString now = desk.stored();
    QCOMPARE(now != stored, storedAgain);
    // The prefix is the marker, today's count and the closing "$"; the last keeps a longer count
    // that merely begins with the same digits from passing.
    QVERIFY(now.startsWith(PasswordHash::Marker + QString::number(PasswordHash::Iterations) + '$'));
    QVERIFY(PasswordMatches("secret", now));
    QVERIFY(!now.contains("secret", Qt::CaseInsensitive));
    QVERIFY(desk.messages.messages().empty());
}

void TestPassword::unreadableStoredValueIsToldAndTheProgramEnds_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("cut short") << WeakHash.chopped(8);
    QTest::newRow("beyond the most we read") << Hashed(10000001);
}

void TestPassword::unreadableStoredValueIsToldAndTheProgramEnds()
{
    QFETCH(QString, stored);
    Desk desk({SetPasswordSql(stored)});
    bool prompted = false;
    desk.atPrompt([&prompted](Password &) { prompted = true; });
    // Started by hand and not with desk.start(), because the spy must be attached between Load and
    // StartUp, and no prompt opens whose body could do it.
    desk.qel = std::make_unique<Qel>(desk.folder.path());
    QVERIFY(desk.qel->Load());
    QSignalSpy ended(desk.qel.get(), &Qel::ended);
    desk.qel->StartUp();
    QCOMPARE(ended.count(), 1);
    QVERIFY(!prompted);
    QVERIFY(!desk.qel->Timer2.isActive());
    QVERIFY(!PageVisible(*desk.qel, Page1::Index));
    QCOMPARE(int(desk.messages.messages().size()), 1);
    const MessageLog::Message &told = desk.messages.messages().front();
    QVERIFY(told.prompt.contains("cannot be read"));
    QVERIFY(told.prompt.contains("README"));
    QCOMPARE(told.style, 16);
    // The damaged value is left as it was; ending the program must not overwrite or empty it.
    QCOMPARE(desk.stored(), stored);
}

void TestPassword::typedPasswordsAreClearedOnceUsed()
{
    Desk desk({SetPasswordSql(*HashPassword("Secret"))});
    // Not empty at first, so that the later comparison with an empty string passes only if the
    // accepted handler has run.
    QString promptBoxAfterUse = "not read";
    desk.atPrompt([&promptBoxAfterUse](Password &prompt) {
        QObject::connect(&prompt, &QDialog::accepted, &prompt,
                         [&] { promptBoxAfterUse = prompt.ui.Text1->text(); });
        TypeAndEnter(prompt.ui.Text1, "Secret");
    });
    QVERIFY(desk.start());
    QCOMPARE(promptBoxAfterUse, QString());

    QPointer<SetPassword> dialog = desk.openChangeDialog();
    QVERIFY(dialog);
    QStringList dialogBoxesAfterUse;
    // The dialog is deleted soon after it closes, so its boxes are read at the accepted signal. If
    // the handler did not run, the list would be empty and differ from three empty strings.
    connect(dialog, &QDialog::accepted, this, [&] {
        dialogBoxesAfterUse = {dialog->ui.Text1->text(), dialog->ui.Text2->text(),
                               dialog->ui.Text3->text()};
    });
    FillIn(*dialog, "Secret", "Quokka7", "Quokka7");
    QTest::keyClick(dialog->ui.Text3, Qt::Key_Return);
    QTRY_VERIFY(!dialog);
    QCOMPARE(dialogBoxesAfterUse, QStringList({"", "", ""}));
    QVERIFY(PasswordMatches("Quokka7", desk.stored()));
}

void TestPassword::setPasswordIsAskedFromTheNextStartOn()
{
    Desk desk;
    QVERIFY(desk.start());
    QPointer<SetPassword> dialog = desk.openChangeDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->size(), QSize(366, 172));
    QCOMPARE(dialog->pos(), QPoint(76, 101));
    QCOMPARE(dialog->palette().color(QPalette::Window), QColor(192, 192, 192));
    for (QLineEdit *box : {dialog->ui.Text1, dialog->ui.Text2, dialog->ui.Text3}) {
        QCOMPARE(box->echoMode(), QLineEdit::Password);
        QVERIFY(box->text().isEmpty());
    }
    // With no password the old-password box is off, and stays off at every tick.
    QVERIFY(!dialog->ui.Text1->isEnabled() && !dialog->ui.Label1->isEnabled());
    QTRY_VERIFY(dialog->ui.Text2->hasFocus());
    // Waits for a tick of Timer1, one second at the longest, so that the next check sees the state
    // the tick leaves behind.
    QVERIFY(QSignalSpy(&dialog->Timer1, &QTimer::timeout).wait(1000));
    QVERIFY(!dialog->ui.Text1->isEnabled() && !dialog->ui.Label1->isEnabled());
    FillIn(*dialog, "", "Secret", "Secret");
    QTest::keyClick(dialog->ui.Text3, Qt::Key_Return);
    QTRY_VERIFY(!dialog);
    const QString first = desk.stored();
    QVERIFY(first.startsWith(PasswordHash::Marker));

    // The dialog reads the value afresh; the same password again is stored with a new salt.
    dialog = desk.openChangeDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->ui.Text1->isEnabled() && dialog->ui.Label1->isEnabled());
    QVERIFY(QSignalSpy(&dialog->Timer1, &QTimer::timeout).wait(1000));
    QVERIFY(dialog->ui.Text1->isEnabled());
    FillIn(*dialog, "secret", "Secret", "Secret");
    QTest::mouseClick(dialog->ui.Command1, Qt::LeftButton);
    QTRY_VERIFY(!dialog);
    const QString second = desk.stored();
    QVERIFY(second.startsWith(PasswordHash::Marker));
    QVERIFY(second != first);
    QVERIFY(PasswordMatches("SECRET", first) && PasswordMatches("SECRET", second));
    // fileBytes() returns capitals, hence the capitals here; neither the row nor leftover bytes
    // may hold the typed text.
    QVERIFY(!desk.fileBytes().contains("SECRET"));
    QVERIFY(desk.messages.messages().empty());

    // The running program goes on as it was; the next start asks.
    QVERIFY(desk.qel->Pass->text().isEmpty());
    QVERIFY(desk.qel->Timer2.isActive());
    desk.qel.reset();
    bool asked = false;
    desk.atPrompt([&asked](Password &prompt) {
        asked = true;
        TypeAndEnter(prompt.ui.Text1, "Secret");
    });
    QVERIFY(desk.start());
    QVERIFY(asked);
    QVERIFY(desk.qel->Timer2.isActive());
}

void TestPassword::oldPasswordIsCheckedIgnoringLetterCase()
{
    Desk desk({SetPasswordSql(*HashPassword("Secret"))});
    desk.atPrompt([](Password &prompt) { TypeAndEnter(prompt.ui.Text1, "Secret"); });
    QVERIFY(desk.start());
    const QString before = desk.stored();
    QPointer<SetPassword> dialog = desk.openChangeDialog();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->ui.Text1->hasFocus());
    FillIn(*dialog, "Secret ", "Quokka7", "Quokka7");
    QTest::mouseClick(dialog->ui.Command1, Qt::LeftButton);
    QCOMPARE(int(desk.messages.messages().size()), 1);
    QVERIFY(IsError(desk.messages.messages().front(), "Old Password is invalid!"));
    QTRY_VERIFY(FocusedAndAllSelected(dialog->ui.Text1));
    QCOMPARE(dialog->ui.Text1->text(), QStringLiteral("Secret "));
    QVERIFY(dialog->isVisible());
    QCOMPARE(desk.stored(), before);

    // Replaces the selected "Secret ". The other two boxes still hold "Quokka7", so Enter in Text3
    // is enough to try again.
    QTest::keyClicks(dialog->ui.Text1, "sECRET");
    QTest::keyClick(dialog->ui.Text3, Qt::Key_Return);
    QTRY_VERIFY(!dialog);
    QCOMPARE(int(desk.messages.messages().size()), 1);
    QVERIFY(PasswordMatches("quokka7", desk.stored()));
    QVERIFY(!desk.fileBytes().contains("QUOKKA7"));
}

// New passwords are compared exactly, although a later check ignores letter case: "Secret" and
// "SECRET" would both open the program, yet here they are refused as unequal.
void TestPassword::unequalNewPasswordsAreRefused_data()
{
    QTest::addColumn<QString>("again");
    QTest::newRow("letter case") << "SECRET";
    QTest::newRow("trailing blank") << "Secret ";
}

void TestPassword::unequalNewPasswordsAreRefused()
{
    QFETCH(QString, again);
    Desk desk;
    QVERIFY(desk.start());
    QPointer<SetPassword> dialog = desk.openChangeDialog();
    QVERIFY(dialog);
    FillIn(*dialog, "", "Secret", again);
    QTest::keyClick(dialog->ui.Text3, Qt::Key_Return);
    QCOMPARE(int(desk.messages.messages().size()), 1);
    QVERIFY(IsError(desk.messages.messages().front(), "New Passwords Do No Match!"));
    QTRY_VERIFY(FocusedAndAllSelected(dialog->ui.Text2));
    QCOMPARE(dialog->ui.Text2->text(), QStringLiteral("Secret"));
    QVERIFY(dialog->isVisible());
    QVERIFY(desk.stored().isEmpty());
}

void TestPassword::onlyEnterInTheReEnterBoxActsAsOk()
{
    Desk desk({SetPasswordSql(*HashPassword("Secret"))});
    desk.atPrompt([](Password &prompt) { TypeAndEnter(prompt.ui.Text1, "Secret"); });
    QVERIFY(desk.start());
    const QString before = desk.stored();
    QPointer<SetPassword> dialog = desk.openChangeDialog();
    QVERIFY(dialog);
    FillIn(*dialog, "Secret", "Quokka7", "Quokka7");
    QTest::keyClick(dialog->ui.Text1, Qt::Key_Return);
    QTest::keyClick(dialog->ui.Text2, Qt::Key_Return);
    // Lets queued events run, so that a close set off by the two Enter keys would show in the next
    // check.
    QCoreApplication::processEvents();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(desk.stored(), before);
    QVERIFY(desk.messages.messages().empty());
    QTest::keyClick(dialog->ui.Text3, Qt::Key_Return);
    QTRY_VERIFY(!dialog);
    QVERIFY(PasswordMatches("Quokka7", desk.stored()));
}

void TestPassword::leavingTheDialogKeepsTheStoredValue_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Esc") << true;
}

void TestPassword::leavingTheDialogKeepsTheStoredValue()
{
    QFETCH(bool, escape);
    Desk desk({SetPasswordSql(*HashPassword("Secret"))});
    desk.atPrompt([](Password &prompt) { TypeAndEnter(prompt.ui.Text1, "Secret"); });
    QVERIFY(desk.start());
    const QString before = desk.stored();
    QPointer<SetPassword> dialog = desk.openChangeDialog();
    QVERIFY(dialog);
    // The boxes hold entries that OK would accept, so an unchanged stored value shows that Cancel
    // and Esc do not save.
    FillIn(*dialog, "Secret", "Quokka7", "Quokka7");
    if (escape)
        QTest::keyClick(dialog->ui.Text3, Qt::Key_Escape);
    else
        QTest::mouseClick(dialog->ui.Command2, Qt::LeftButton);
    QTRY_VERIFY(!dialog);
    QCOMPARE(desk.stored(), before);
    QVERIFY(desk.messages.messages().empty());
}

void TestPassword::emptyNewPasswordRemovesThePassword()
{
    Desk desk({SetPasswordSql(*HashPassword("Secret"))});
    desk.atPrompt([](Password &prompt) { TypeAndEnter(prompt.ui.Text1, "Secret"); });
    QVERIFY(desk.start());
    QPointer<SetPassword> dialog = desk.openChangeDialog();
    QVERIFY(dialog);
    // Two empty entries are equal and therefore pass. The stored value becomes empty, which means
    // no password, so the next start does not ask.
    FillIn(*dialog, "Secret", "", "");
    QTest::keyClick(dialog->ui.Text3, Qt::Key_Return);
    QTRY_VERIFY(!dialog);
    QVERIFY(desk.stored().isEmpty());

    desk.qel.reset();
    bool asked = false;
    desk.atPrompt([&asked](Password &) { asked = true; });
    QVERIFY(desk.start());
    QVERIFY(!asked);
    QVERIFY(desk.qel->Timer2.isActive());
}

void TestPassword::clearTextPasswordOfAnEarlierFileIsAcceptedUntilChanged()
{
    Desk desk;
    ExecOnFile(desk.folder.storePath(), {SetPasswordSql("Secret")});
    desk.atPrompt([](Password &prompt) { TypeAndEnter(prompt.ui.Text1, "sEcReT"); });
    QVERIFY(desk.start());
    QVERIFY(desk.qel->Timer2.isActive());
    QPointer<SetPassword> dialog = desk.openChangeDialog();
    QVERIFY(dialog);
    // The right answer at the prompt has already turned the clear text into a hash, as
    // olderStoredValueIsHashedAgainAtTheRightAnswer checks, so "SECRET" is compared with a hash
    // here.
    FillIn(*dialog, "SECRET", "Quokka7", "Quokka7");
    QTest::keyClick(dialog->ui.Text3, Qt::Key_Return);
    QTRY_VERIFY(!dialog);
    const QString stored = desk.stored();
    QVERIFY(stored.startsWith(PasswordHash::Marker));
    QVERIFY(!stored.contains("quokka7", Qt::CaseInsensitive));
    QVERIFY(!PasswordMatches("Secret", stored));

    desk.qel.reset();
    bool accepted = false;
    desk.atPrompt([&accepted](Password &prompt) {
        TypeAndEnter(prompt.ui.Text1, "quokka7");
        // Enter closes the prompt before keyClick returns, so its visibility tells right away
        // whether the password was accepted. atPrompt would cancel it otherwise, which must not
        // count as accepted.
        accepted = !prompt.isVisible();
    });
    QVERIFY(desk.start());
    QVERIFY(accepted);
    QVERIFY(desk.messages.messages().empty());
}

void TestPassword::passwordThatCannotBeStoredIsToldAndTheDialogStays_data()
{
    QTest::addColumn<QString>("statement");
    // The trigger aborts an UPDATE on Security, so the table can be read at the start but the new
    // password cannot be written.
    QTest::newRow("row cannot be written")
        << R"(CREATE TRIGGER "refuse" BEFORE UPDATE ON "Security" BEGIN SELECT RAISE(ABORT, 'refused'); END)";
}

void TestPassword::passwordThatCannotBeStoredIsToldAndTheDialogStays()
{
    QFETCH(QString, statement);
    Desk desk({statement});
    QVERIFY(desk.start());
    QPointer<SetPassword> dialog = desk.openChangeDialog();
    QVERIFY(dialog);
    FillIn(*dialog, "", "Secret", "Secret");
    QTest::keyClick(dialog->ui.Text3, Qt::Key_Return);
    QCOMPARE(int(desk.messages.messages().size()), 1);
    const MessageLog::Message &told = desk.messages.messages().back();
    QVERIFY(told.prompt.contains("password could not be stored"));
    QVERIFY(told.prompt.contains("qel_221.dat"));
    QVERIFY(!told.prompt.contains("pages"));
    QCOMPARE(told.style, 16);
    QCOMPARE(told.title, QStringLiteral("Error"));
    QCoreApplication::processEvents();
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(desk.stored().isEmpty());
    QVERIFY(desk.qel->Timer2.isActive());
}

void TestPassword::retryAfterAFailedWriteIsCheckedAgainstTheStoredValue()
{
    const QString refuse =
        R"(CREATE TRIGGER "refuse" BEFORE UPDATE ON "Security" BEGIN SELECT RAISE(ABORT, 'refused'); END)";
    Desk desk({refuse});
    QVERIFY(desk.start());
    QPointer<SetPassword> dialog = desk.openChangeDialog();
    QVERIFY(dialog);
    FillIn(*dialog, "", "Secret", "Secret");
    QTest::keyClick(dialog->ui.Text3, Qt::Key_Return);
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(desk.stored().isEmpty());

    ExecOnFile(desk.folder.storePath(), {R"(DROP TRIGGER "refuse")"});
    desk.messages.clear();
    // The new-password boxes still hold their entries and the old-password box is still empty.
    // This passes only if the check uses the stored value, which is empty: had "Secret" been taken
    // as current after the failed write, the empty old password would be refused.
    QTest::keyClick(dialog->ui.Text3, Qt::Key_Return);
    QTRY_VERIFY(!dialog);
    QVERIFY(desk.messages.messages().empty());
    QVERIFY(PasswordMatches("Secret", desk.stored()));
}

void TestPassword::securityTableWithoutARowGetsItsRow()
{
    // With no row an UPDATE would change nothing and report no error, so saving has to add the
    // row.
    Desk desk({R"(DELETE FROM "Security")"});
    QVERIFY(desk.start());
    QPointer<SetPassword> dialog = desk.openChangeDialog();
    QVERIFY(dialog);
    QVERIFY(!dialog->ui.Text1->isEnabled());
    FillIn(*dialog, "", "Secret", "Secret");
    QTest::keyClick(dialog->ui.Text3, Qt::Key_Return);
    QTRY_VERIFY(!dialog);
    QVERIFY(desk.messages.messages().empty());
    const QStringList rows = StoredColumn(desk.folder.storePath(), "Security", "Password");
    // The whole column is read, since stored() returns the first value and would hide a second
    // row.
    QCOMPARE(rows.size(), 1);
    QVERIFY(PasswordMatches("Secret", rows.front()));
}

QTEST_MAIN(TestPassword)
#include "tst_password.moc"
