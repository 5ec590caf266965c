/*
 * Drives pages 4, 5 and 6 of the program through their widgets and checks what they show and
 * store. Each test starts a program of its own, and where it needs existing cases, StoreCases puts
 * them in the program's folder before start(). The tests then type, click or walk the case cursor,
 * and compare box texts with expected ones. Where storage matters, they also read the table back
 * through stored(). Data functions supply the rows for the test of the same name, and results that
 * depend on a timer or the event loop are awaited rather than read at once.
 */
#include "bound_tables.h"
#include "case_cursor.h"
#include "page4.h"
#include "page5.h"
#include "page6.h"
#include "program.h"
#include "qel.h"

#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

namespace {

// The program with the case walk and the pages of these tests at hand.
struct PagesProgram : Program {
    // Moves the cursor directly rather than through a button, so a test can change the case
    // whether or not a page is shown.
    void walk(CaseCursor::Step step) { qel.cursor().walk(step); }
    Page4 *page4() { return qel.page4(); }
    Page6 *page6() { return qel.page6(); }
};

// Replaces the box's text by typing, as a user does.
void Type(QLineEdit *box, const QString &text)
{
    // Selecting first lets one Delete empty the box, so the page sees the empty text and then each
    // prefix of the new one. With an empty text only the deletion happens, which is how a box is
    // cleared.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// Types the lines into a notes box, one Enter between them.
void Type(QPlainTextEdit *box, const QStringList &lines)
{
    // Nothing is cleared here, so the box has to be empty beforehand for its text to equal the
    // lines. Enter goes in front of each line but the first, so no blank line trails at the end.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, lines[i]);
    }
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order of
// declaration. A slot ending in _data is not a test itself: it runs before its namesake, which is
// then called once per row.
class TestPages4To6 : public QObject {
    Q_OBJECT
private slots:
    void expensesAddUpAndFollowTheCase();
    void billingAmountIsRetainerExpensesAndInitialRetainer();
    void initialRetainerFollowsItsCase();
    void invoiceButtonFollowsTheBillingAmount_data();
    void invoiceButtonFollowsTheBillingAmount();
    void invoiceButtonIsNeverOnWithoutAnAmount();
    void sumsAreFormedAfreshForEveryCaseShown_data();
    void sumsAreFormedAfreshForEveryCaseShown();
    void lockedBoxesLookReadOnly();
    void page4CopiesFollowTypingAndTheCase();
    void recordCountFollowsTheDefendantCount();
    void notesBoxFillsPage5();
    void courtCaptionHoldsItsBlankRuns();
    void statusPanelShowsTheStoredCase();
    void tallyIgnoresFillsFromMovingBetweenCases();
    void tallyCountsTheClick_data();
    void tallyCountsTheClick();
    void everyBoxIsStoredInItsFieldAndFilledBack_data();
    void everyBoxIsStoredInItsFieldAndFilledBack();
};

// Checks how the expense boxes are read as numbers, then that the totals follow the case shown.
void TestPages4To6::expensesAddUpAndFollowTheCase()
{
    PagesProgram program;
    QVERIFY(program.start());
    program.walk(CaseCursor::Step::Add);
    Page6 *page = program.page6();
    page->showPage();
    // The texts count as 12.50, nothing, nothing, 34, 1, nothing and 0.25, which makes 47.75. So
    // blanks inside a number are skipped, reading stops at a comma, and a text that starts with no
    // number adds 0 instead of spoiling the sum.
    Type(page->ui.txtTravel, "12.50");
    Type(page->ui.txtTransport, "");
    Type(page->ui.txtFood, "abc");
    Type(page->ui.txtLodging, "3 4");
    Type(page->ui.txtEquip, "1,000");
    Type(page->ui.txtService, "$5");
    Type(page->ui.txtOther, "0.25");
    QCOMPARE(page->ui.txtTotalCost->text(), "47.75");
    QCOMPARE(page->ui.txtTotalExpenses->text(), "47.75");
    // With no retainer of either kind typed, the billing amount is the expenses alone.
    QCOMPARE(page->ui.txtNet->text(), "47.75");

    program.walk(CaseCursor::Step::Commit);
    program.walk(CaseCursor::Step::Add);
    // The boxes of a new case are empty, and empty boxes add up to a plain 0, not to a blank text.
    QCOMPARE(page->ui.txtTotalCost->text(), "0");
    QCOMPARE(page->ui.txtTotalExpenses->text(), "0");
    program.walk(CaseCursor::Step::Previous);
    QCOMPARE(page->ui.txtTravel->text(), "12.50");
    QCOMPARE(page->ui.txtTotalCost->text(), "47.75");
    QCOMPARE(page->ui.txtTotalExpenses->text(), "47.75");
}

// The billing amount is txtGross plus the expenses plus txtRetainer: 100 + 47.75 + 25 = 172.75.
// Each further step changes one box and checks the new sum without waiting for a timer.
void TestPages4To6::billingAmountIsRetainerExpensesAndInitialRetainer()
{
    PagesProgram program;
    QVERIFY(program.start());
    program.walk(CaseCursor::Step::Add);
    Page6 *page = program.page6();
    page->showPage();
    Type(page->ui.txtGross, "100");
    Type(page->ui.txtTravel, "47.75");
    Type(page->ui.txtRetainer, "25");
    QCOMPARE(page->ui.txtNet->text(), "172.75");

    // The initial retainer counts at once, like the retainer.
    Type(page->ui.txtRetainer, "50");
    QCOMPARE(page->ui.txtNet->text(), "197.75");
    // Pasted whole: a sum beyond a double is dropped and the amount stays.
    page->ui.txtGross->selectAll();
    // insert() replaces the selection in a single change. Typed key by key, the shorter numbers on
    // the way to 1E999 would each have formed an amount of their own, and the amount left standing
    // would not be 197.75.
    page->ui.txtGross->insert("1E999");
    QCOMPARE(page->ui.txtNet->text(), "197.75");
    // A usable number brings the sum back to life after the dropped one: -100 + 47.75 + 50 =
    // -2.25. The amount may be negative and is not held at 0.
    Type(page->ui.txtGross, "-100");
    QCOMPARE(page->ui.txtNet->text(), "-2.25");
}

void TestPages4To6::initialRetainerFollowsItsCase()
{
    PagesProgram program;
    QVERIFY(program.start());
    Page6 *page = program.page6();
    page->showPage();
    program.walk(CaseCursor::Step::Add);
    Type(page->ui.txtGross, "100");
    Type(page->ui.txtRetainer, "25");
    // There is no Commit before this second Add. The check of the Money table at the end shows
    // that the first case's 25 was stored all the same.
    program.walk(CaseCursor::Step::Add);
    QCOMPARE(page->ui.txtRetainer->text(), "");
    Type(page->ui.txtRetainer, "10");
    // Only the new case's 10 counts here. A leftover 100 or 25 from the first case would show up
    // in this sum.
    QCOMPARE(page->ui.txtNet->text(), "10");
    program.walk(CaseCursor::Step::Commit);

    program.walk(CaseCursor::Step::Previous);
    QCOMPARE(page->ui.txtRetainer->text(), "25");
    QCOMPARE(page->ui.txtNet->text(), "125");
    program.walk(CaseCursor::Step::Next);
    QCOMPARE(page->ui.txtRetainer->text(), "10");
    QCOMPARE(page->ui.txtNet->text(), "10");
    QCOMPARE(program.stored("Money", "Retainer"), QStringList({"25", "10"}));
}

// The button's rule is an amount other than zero, not an amount above zero, so -30 enables it. The
// amount is shown in its shortest form, which turns 0.00 into 0. An empty box name means that
// nothing is typed.
void TestPages4To6::invoiceButtonFollowsTheBillingAmount_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("nothing typed") << ""
                                   << ""
                                   << "0" << false;
    QTest::newRow("retainer 0") << "txtGross"
                                << "0"
                                << "0" << false;
    QTest::newRow("expense 0.00") << "txtTravel"
                                  << "0.00"
                                  << "0" << false;
    QTest::newRow("retainer 5") << "txtGross"
                                << "5"
                                << "5" << true;
    QTest::newRow("negative expense") << "txtTravel"
                                      << "-30"
                                      << "-30" << true;
    QTest::newRow("initial retainer 0.5") << "txtRetainer"
                                          << "0.5"
                                          << "0.5" << true;
}

void TestPages4To6::invoiceButtonFollowsTheBillingAmount()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, amount);
    QFETCH(bool, enabled);

    PagesProgram program;
    QVERIFY(program.start());
    program.walk(CaseCursor::Step::Add);
    Page6 *page = program.page6();
    page->showPage();
    if (!box.isEmpty())
        Type(page->findChild<QLineEdit *>(box), typed);
    QCOMPARE(page->ui.txtNet->text(), amount);

    // What the button shows right after each of the timer's ticks, whoever set it before.
    QList<bool> afterTick;
    // As the connection's context object, the watcher ends the connection when it is destroyed. It
    // is declared after the list, so it goes first and the lambda can't write to a list that is
    // gone.
    QObject watcher;
    // Slots run in the order in which they were connected, so this lambda sees the button as
    // handlers connected earlier have left it.
    connect(&page->Timer2, &QTimer::timeout, &watcher,
            [&] { afterTick << page->ui.Command1->isEnabled(); });
    // Puts the button in the wrong state on purpose. If it already stood right, the test would
    // pass even with a tick that did nothing.
    page->ui.Command1->setEnabled(!enabled);
    QTRY_VERIFY(!afterTick.isEmpty());
    QCOMPARE(afterTick.last(), enabled);
}

// Looks at every switch of the button, not just at its final state, so that a brief wrong enabling
// between two checks is caught as well.
void TestPages4To6::invoiceButtonIsNeverOnWithoutAnAmount()
{
    PagesProgram program;
    StoreCases(program.folder, {"Lee"});
    QVERIFY(program.start());
    Page6 *page = program.page6();
    page->showPage();
    QPushButton *invoice = page->ui.Command1;
    // Every switch of the button, with the amount it was made for.
    struct Switch {
        bool enabled;
        QString amount;
    };
    QList<Switch> switches;
    // A plain QObject subclass is enough, because overriding a virtual function needs no
    // meta-object; a local class could not have Q_OBJECT anyway.
    struct Watcher : QObject {
        std::function<void()> onChange;
        bool eventFilter(QObject *, QEvent *event) override
        {
            // Qt sends EnabledChange after the state has changed, so isEnabled() already gives the
            // new value when onChange runs.
            if (event->type() == QEvent::EnabledChange)
                onChange();
            // Returning false passes the event on, so the button still handles it and repaints as
            // usual.
            return false;
        }
    } watcher;
    watcher.onChange = [&] { switches.append({invoice->isEnabled(), page->ui.txtNet->text()}); };
    invoice->installEventFilter(&watcher);

    for (int tick = 0; tick < 3; ++tick)
        QVERIFY(NextTick(program.qel));
    Type(page->ui.txtGross, "5");
    // No tick is awaited between typing and this check: the button has to follow the amount at
    // once, not only at the next timeout.
    QVERIFY(invoice->isEnabled());
    Type(page->ui.txtGross, "0");
    QVERIFY(!invoice->isEnabled());
    for (int tick = 0; tick < 3; ++tick)
        QVERIFY(NextTick(program.qel));
    // Without this check the loop below would pass on an empty list and prove nothing.
    QVERIFY(!switches.isEmpty());
    for (const Switch &change : switches)
        QVERIFY2(!change.enabled || (!change.amount.isEmpty() && change.amount != "0"),
                 qPrintable(change.amount));
}

void TestPages4To6::sumsAreFormedAfreshForEveryCaseShown_data()
{
    // The second case holds a value that no double can hold in one of its money boxes.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("totalCost");
    QTest::addColumn<QString>("billingAmount");
    // 1e400 among the expenses leaves the total blank, although Equipment still holds 5. The
    // billing amount then takes nothing from the expenses and shows 0.
    QTest::newRow("an expense") << "TravelCosts"
                                << ""
                                << "0";
    // The expenses still add up to 5, but the billing amount that contains the retainer is blank,
    // not 5.
    QTest::newRow("the retainer") << "Gross"
                                  << "5"
                                  << "";
}

// Moves from a case with good sums to one with a sum that can't be formed, and back. Typing such a
// value keeps the old amount, but after a change of case the old amount would belong to someone
// else, so the first case's 10 and 30 must not stay.
void TestPages4To6::sumsAreFormedAfreshForEveryCaseShown()
{
    QFETCH(QString, field);
    QFETCH(QString, totalCost);
    QFETCH(QString, billingAmount);
    PagesProgram program;
    StoreCases(program.folder, {"Lee", "Moe"},
               {R"(UPDATE "Money" SET "TravelCosts" = '10', "Gross" = '20' WHERE rowid = 1)",
                R"(UPDATE "Money" SET "Equipment" = '5' WHERE rowid = 2)",
                QStringLiteral(R"(UPDATE "Money" SET "%1" = '1e400' WHERE rowid = 2)").arg(field)});
    QVERIFY(program.start());
    Page6 *page = program.page6();
    QCOMPARE(page->ui.txtTotalCost->text(), "10");
    // The first case's 10 of travel costs plus its 20 in Gross.
    QCOMPARE(page->ui.txtNet->text(), "30");

    program.walk(CaseCursor::Step::Next);
    QCOMPARE(page->ui.txtTotalCost->text(), totalCost);
    QCOMPARE(page->ui.txtTotalExpenses->text(), totalCost);
    QCOMPARE(page->ui.txtNet->text(), billingAmount);
    program.walk(CaseCursor::Step::Previous);
    QCOMPARE(page->ui.txtTotalCost->text(), "10");
    QCOMPARE(page->ui.txtNet->text(), "30");
}

void TestPages4To6::lockedBoxesLookReadOnly()
{
    PagesProgram program;
    StoreCases(program.folder, {"Lee"});
    QVERIFY(program.start());
    Page6 *page = program.page6();
    page->showPage();
    const QColor grey = page->palette().color(QPalette::Window);
    // Renders the box and takes one pixel near its right end at half height, inside the frame and
    // clear of short text at the left. The colour found there is the background actually painted,
    // which the palette alone would not prove.
    const auto middle = [](QWidget *box) {
        const QImage image = box->grab().toImage();
        return image.pixelColor(image.width() - 8, image.height() / 2);
    };
    for (QLineEdit *box : {page->ui.txtTotalCost, page->ui.txtTotalExpenses, page->ui.txtNet,
                           page->ui.txtCount, page->ui.txtCase, page->ui.txtPower})
        QVERIFY2(middle(box) == grey, qPrintable(box->objectName()));
    // The counter-check: a box open to typing must differ from the grey, or the loop above would
    // also pass if everything were grey.
    QVERIFY(middle(page->ui.txtTravel) != grey);
}

// Page 4's state is repeated in a label on the same page, its case and power numbers in boxes on
// page 6. The copies must follow both typing and moving between cases.
void TestPages4To6::page4CopiesFollowTypingAndTheCase()
{
    PagesProgram program;
    QVERIFY(program.start());
    Page4 *page4 = program.page4();
    Page6 *page6 = program.page6();
    page4->showPage();
    program.walk(CaseCursor::Step::Add);
    Type(page4->ui.txtState, "NY");
    // The blanks at both ends and around the slash must arrive in the copy untouched, so trimming
    // anywhere on the way would fail here.
    Type(page4->ui.txtCaseNum, " 17-CR / 4 ");
    Type(page4->ui.txtPower, "P 900");
    QCOMPARE(page4->ui.lblState->text(), "NY");
    QCOMPARE(page6->ui.txtCase->text(), " 17-CR / 4 ");
    QCOMPARE(page6->ui.txtPower->text(), "P 900");

    program.walk(CaseCursor::Step::Add);
    // A new case has to clear the copies as well, or they would show the first case's numbers
    // beside empty boxes.
    QCOMPARE(page4->ui.lblState->text(), "");
    QCOMPARE(page6->ui.txtCase->text(), "");
    QCOMPARE(page6->ui.txtPower->text(), "");
    Type(page4->ui.txtState, "TX");
    Type(page4->ui.txtCaseNum, "22");
    Type(page4->ui.txtPower, "P 7");
    program.walk(CaseCursor::Step::Commit);

    program.walk(CaseCursor::Step::Previous);
    QCOMPARE(page4->ui.lblState->text(), "NY");
    QCOMPARE(page6->ui.txtCase->text(), " 17-CR / 4 ");
    QCOMPARE(page6->ui.txtPower->text(), "P 900");
    program.walk(CaseCursor::Step::Next);
    QCOMPARE(page4->ui.lblState->text(), "TX");
    QCOMPARE(page6->ui.txtCase->text(), "22");
    QCOMPARE(page6->ui.txtPower->text(), "P 7");
}

void TestPages4To6::recordCountFollowsTheDefendantCount()
{
    PagesProgram program;
    StoreCases(program.folder, {"", ""});
    QVERIFY(program.start());
    QLineEdit *count = program.page6()->ui.txtCount;
    // The count is awaited, here and after adding and deleting, because it need not be up to date
    // as soon as the step returns.
    QTRY_COMPARE(count->text(), "2");
    program.walk(CaseCursor::Step::Add);
    program.walk(CaseCursor::Step::Commit);
    QTRY_COMPARE(count->text(), "3");
    program.walk(CaseCursor::Step::First);
    program.walk(CaseCursor::Step::Delete);
    QTRY_COMPARE(count->text(), "2");
}

void TestPages4To6::notesBoxFillsPage5()
{
    PagesProgram program;
    QVERIFY(program.start());
    Page5 *page = program.qel.page5();
    page->showPage();
    QTRY_COMPARE(page->ui.Text1->geometry(), page->rect());
    // Two tiny rectangles would also be equal, so the page must have a real size for the
    // comparison to mean anything.
    QVERIFY(page->width() > 100 && page->height() > 100);

    page->subWindow()->setFixedSize(300, 200);
    QTRY_COMPARE(page->ui.Text1->geometry(), page->rect());
    // The fixed size is that of the whole subwindow. The page inside may lose some of the 300
    // pixels to the window frame, but fewer than 50.
    QVERIFY(page->width() <= 300 && page->width() > 250);
}

// The captions leave room for the boxes with runs of blanks, so the wording, the number of blanks,
// the font and the box positions depend on each other. A change to one of them may need a change
// to the others.
void TestPages4To6::courtCaptionHoldsItsBlankRuns()
{
    PagesProgram program;
    QVERIFY(program.start());
    const Ui::Page4 &ui = program.page4()->ui;
    const QString blanks32(32, ' '), blanks31(31, ' '), blanks54(54, ' ');
    QCOMPARE(ui.Label1->text(),
             "In The" + blanks32 + "Court, In and for the county of" + blanks31 + "and state of");
    QCOMPARE(ui.Label2->text(), "criminal action number" + blanks54 + "power number");
    // Each box lies on its label's line, over the label and in front of it.
    for (const auto &[box, label] : {std::pair{ui.txtCourt, ui.Label1},
                                     {ui.txtCounty, ui.Label1},
                                     {ui.txtState, ui.Label1},
                                     {ui.txtCaseNum, ui.Label2},
                                     {ui.txtPower, ui.Label2}}) {
        QVERIFY(label->geometry().intersects(box->geometry()));
        QVERIFY(box->geometry().left() >= label->geometry().left());
        QVERIFY(box->geometry().right() <= label->geometry().right());
        // Siblings are painted in the order of the parent's child list, so a box must come after
        // its label to lie in front of it.
        QVERIFY(box->parentWidget()->children().indexOf(box) >
                box->parentWidget()->children().indexOf(label));
    }
    // The words between the boxes stay readable: no box covers a letter.
    for (const auto &[label, boxes] :
         {std::pair{ui.Label1, QList<QLineEdit *>{ui.txtCourt, ui.txtCounty, ui.txtState}},
          std::pair{ui.Label2, QList<QLineEdit *>{ui.txtCaseNum, ui.txtPower}}}) {
        const QFontMetrics metrics(label->font());
        const QString text = label->text();
        for (int i = 0; i < text.size(); ++i) {
            if (text[i] == ' ')
                continue;
            // The letter's left and right edges come from the width of the text before it and the
            // width including it. For the second letter of "In The" these are the widths of "I"
            // and of "In", counted from the label's left edge.
            const int from = label->x() + metrics.horizontalAdvance(text.left(i));
            const int to = label->x() + metrics.horizontalAdvance(text.left(i + 1));
            for (QLineEdit *box : boxes)
                QVERIFY2(
                    box->geometry().right() < from || box->x() >= to,
                    qPrintable(QStringLiteral("%1 covers '%2'").arg(box->objectName(), text[i])));
        }
        // Keeps the boxes wide enough to use; very narrow ones would pass the letter check too
        // easily.
        for (QLineEdit *box : boxes)
            QVERIFY(box->width() >= 40);
    }
}

void TestPages4To6::statusPanelShowsTheStoredCase()
{
    PagesProgram program;
    StoreCases(program.folder, {"", ""},
               {R"(UPDATE "Status" SET "Finished?" = 0, "Arrested?" = 1, "CaseStatus" = 'Hunting'
                   WHERE rowid = 1)",
                R"(UPDATE "Status" SET "Finished?" = 1, "Arrested?" = 0, "CaseStatus" = 'Closed'
                   WHERE rowid = 2)"});
    QVERIFY(program.start());
    Page6 *page = program.page6();
    program.walk(CaseCursor::Step::First);
    // The page is never shown in this test, so isVisible() would be false whatever the case holds.
    // isVisibleTo() tells whether the picture would appear along with its page.
    QVERIFY(!page->ui.Picture1->isVisibleTo(page));
    QVERIFY(!page->ui.Check1->isChecked());
    QVERIFY(page->ui.Check2->isChecked());
    QCOMPARE(page->ui.lblStatus->text(), "Hunting");
    program.walk(CaseCursor::Step::Next);
    QVERIFY(page->ui.Check1->isChecked());
    QVERIFY(!page->ui.Check2->isChecked());
    QCOMPARE(page->ui.lblStatus->text(), "Closed");
}

// Moving between cases also flips the Finished box, through filling and not through a click. The
// tally must count clicks only, or merely looking through the cases would change it.
void TestPages4To6::tallyIgnoresFillsFromMovingBetweenCases()
{
    PagesProgram program;
    StoreCases(program.folder, {"", "", ""},
               {R"(UPDATE "Status" SET "Finished?" = 1 WHERE rowid <> 2)",
                R"(UPDATE "Records" SET "TotalArrests" = '3')"});
    QVERIFY(program.start());
    Page6 *page = program.page6();
    program.walk(CaseCursor::Step::First);
    QCOMPARE(page->ui.txtCasesFinished->text(), "3");
    const QList<CaseCursor::Step> steps = {CaseCursor::Step::Next, CaseCursor::Step::Next,
                                           CaseCursor::Step::Previous, CaseCursor::Step::Next,
                                           CaseCursor::Step::Next};
    // Cases 1 and 3 are finished and case 2 is not. From case 1 the steps lead to 2, 3, 2, 3 and
    // then past the last case, where the box is clear, so each step flips it.
    const QList<bool> finished = {false, true, false, true, false};
    for (qsizetype i = 0; i < steps.size(); ++i) {
        program.walk(steps[i]);
        QCOMPARE(page->ui.Check1->isChecked(), finished[i]);
        QCOMPARE(page->ui.txtCasesFinished->text(), "3");
    }
    // Writes the tally's record out before the table is read, so a wrong count could not hide in
    // memory.
    QVERIFY(page->Data3.commit());
    QCOMPARE(program.stored("Records", "TotalArrests"), QStringList{"3"});
}

// Ticking adds 1 and unticking takes 1 away, with an empty tally read as 0 and no result below 0:
// 0.5 - 1 gives 0. A total that starts with a number is an upper limit.
void TestPages4To6::tallyCountsTheClick_data()
{
    QTest::addColumn<bool>("finished");
    QTest::addColumn<QString>("tally");
    QTest::addColumn<QString>("totalCases");
    QTest::addColumn<QString>("result");

    QTest::newRow("ticked") << false << "3"
                            << ""
                            << "4";
    QTest::newRow("ticked from nothing") << false << ""
                                         << ""
                                         << "1";
    QTest::newRow("unticked") << true << "3"
                              << ""
                              << "2";
    QTest::newRow("unticked at 0") << true << "0"
                                   << ""
                                   << "0";
    QTest::newRow("unticked from nothing") << true << ""
                                           << ""
                                           << "0";
    QTest::newRow("unticked below 0") << true << "0.5"
                                      << ""
                                      << "0";
    QTest::newRow("under the total") << false << "2"
                                     << "10"
                                     << "3";
    // 5 + 1 = 6 exceeds the total of 5, so the total wins.
    QTest::newRow("capped by the total") << false << "5"
                                         << "5"
                                         << "5";
    // 2 + 1 = 3 exceeds the 2 read from the total, and the tally then takes over the total's text
    // as it stands, with its blank and its word.
    QTest::newRow("capped by its text") << false << "2"
                                        << " 2 cases"
                                        << " 2 cases";
    // A total of 0 is a real limit and holds the tally at 0, unlike an empty total, which sets
    // none.
    QTest::newRow("total 0 caps") << false << "0"
                                  << "0"
                                  << "0";
    // A text without a number must not be read as a total of 0, as that would cap the tally at 0;
    // it sets no limit.
    QTest::newRow("total no number") << false << "5"
                                     << "n/a"
                                     << "6";
}

void TestPages4To6::tallyCountsTheClick()
{
    QFETCH(bool, finished);
    QFETCH(QString, tally);
    QFETCH(QString, totalCases);
    QFETCH(QString, result);

    PagesProgram program;
    StoreCases(program.folder, {""},
               {QStringLiteral(R"(UPDATE "Status" SET "Finished?" = %1)").arg(finished ? 1 : 0),
                QStringLiteral(R"(UPDATE "Records" SET "TotalArrests" = '%1')").arg(tally)});
    QVERIFY(program.start());
    Page6 *page = program.page6();
    program.walk(CaseCursor::Step::First);
    QCOMPARE(page->ui.Check1->isChecked(), finished);
    page->ui.txtTotalCases->setText(totalCases);

    // click() toggles the box and sends the signals of a real click, and works although the page
    // is not shown.
    page->ui.Check1->click();
    QCOMPARE(page->ui.Check1->isChecked(), !finished);
    QCOMPARE(page->ui.txtCasesFinished->text(), result);
    // The tally and the Finished flag are stored separately: this commit writes the Records table,
    // the cursor's Commit below the case's Status.
    QVERIFY(page->Data3.commit());
    QCOMPARE(program.stored("Records", "TotalArrests"), QStringList{result});
    program.walk(CaseCursor::Step::Commit);
    QCOMPARE(program.stored("Status", "Finished?"), QStringList{finished ? "0" : "1"});
}

void TestPages4To6::everyBoxIsStoredInItsFieldAndFilledBack_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("field");

    // Each row gives the page number, the box, its table and its field. Box and field names don't
    // always match: txtClient belongs to Net, while txtNet shows a computed sum and is not listed.
    // The box name also serves as the name of the test row, so it should stay unique.
    const QList<std::tuple<int, const char *, const char *, const char *>> rows = {
        {4, "txtCourt", "Surety/Showcause", "Court"},
        {4, "txtCounty", "Surety/Showcause", "county"},
        {4, "txtState", "Surety/Showcause", "state"},
        {4, "txtCaseNum", "Surety/Showcause", "case#"},
        {4, "txtPower", "Surety/Showcause", "power#"},
        {4, "txtCharges", "Surety/Showcause", "charges"},
        {4, "txtBond", "Surety/Showcause", "bondamount"},
        {4, "txtPremium", "Surety/Showcause", "Premium"},
        {4, "txtSummons", "Surety/Showcause", "Summons"},
        {4, "txtDivision", "Surety/Showcause", "Division"},
        {4, "txtDateTime", "Surety/Showcause", "Date/Time"},
        {4, "txtArrests", "History", "NoArrests"},
        {4, "txtDanger", "History", "LevelOfDanger"},
        {4, "txtViolent", "History", "ViolentPassive"},
        {4, "txtContacts", "History", "NoContacts"},
        {4, "txtLastCharge", "History", "LastCharge"},
        {4, "txtAlias", "History", "Alias"},
        {4, "txtGang", "History", "Gang"},
        {4, "txtWarningNotes", "MoreNotes", "MoreNotes"},
        {5, "Text1", "Notes", "Notes"},
        {6, "txtClient", "Money", "Net"},
        {6, "txtRetainer", "Money", "Retainer"},
        {6, "txtTravel", "Money", "TravelCosts"},
        {6, "txtTransport", "Money", "Transportation"},
        {6, "txtFood", "Money", "Entertainment"},
        {6, "txtLodging", "Money", "Lodging"},
        {6, "txtEquip", "Money", "Equipment"},
        {6, "txtService", "Money", "Services"},
        {6, "txtOther", "Money", "OtherCosts"},
        {6, "txtGross", "Money", "Gross"},
    };
    for (const auto &[page, box, table, field] : rows)
        QTest::newRow(box) << page << QString(box) << QString(table) << QString(field);
}

void TestPages4To6::everyBoxIsStoredInItsFieldAndFilledBack()
{
    QFETCH(int, page);
    QFETCH(QString, box);
    QFETCH(QString, table);
    QFETCH(QString, field);

    PagesProgram program;
    QVERIFY(program.start());
    program.walk(CaseCursor::Step::Add);
    // The rows number the pages from 1, page() counts from 0.
    CasePage *casePage = program.qel.page(page - 1);
    casePage->showPage();
    QString text;
    // findChild() gives null when the name belongs to another type of widget, which is how the two
    // kinds of box are told apart.
    if (auto notes = casePage->findChild<QPlainTextEdit *>(box)) {
        Type(notes, {"first " + box, "second line"});
        text = "first " + box + "\nsecond line";
    } else {
        auto line = casePage->findChild<QLineEdit *>(box);
        // Stops the row here if the name fits neither kind of box, before the null pointer is
        // used.
        QVERIFY(line);
        text = "7 " + box;
        Type(line, text);
    }
    program.walk(CaseCursor::Step::Commit);
    QCOMPARE(program.stored(table, field), QStringList{text});

    // Leaving the only case leads past the end, and First then has to fill the box again from
    // storage. Without this detour the comparison could be met by the text still left from typing.
    program.walk(CaseCursor::Step::Next);
    QVERIFY(program.qel.cursor().atEnd());
    program.walk(CaseCursor::Step::First);
    QWidget *filled = casePage->findChild<QWidget *>(box);
    if (auto notes = qobject_cast<QPlainTextEdit *>(filled))
        QCOMPARE(notes->toPlainText(), text);
    else
        QCOMPARE(qobject_cast<QLineEdit *>(filled)->text(), text);
}

QTEST_MAIN(TestPages4To6)
#include "tst_pages_4to6.moc"
