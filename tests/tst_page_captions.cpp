/*
 * Measures the captions of labels and buttons on each page against the room they have, using each
 * widget's own font metrics. Each row builds a Qel on a new test folder, loads it and walks the
 * page's child widgets; the first caption that is too wide ends the row.
 */
#include "case_page.h"
#include "qel.h"
#include "test_folder.h"

#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

// Every caption on the six pages is shown whole in the font it is drawn in.
class TestPageCaptions : public QObject {
    Q_OBJECT
private slots:
    void captionsAreNotCut_data();
    void captionsAreNotCut();
};

void TestPageCaptions::captionsAreNotCut_data()
{
    QTest::addColumn<int>("page");
    // Rows carry the index counted from zero and a name counted from one, so index 0 is named
    // Page1.
    for (int page = 0; page < CasePage::PageCount; ++page)
        QTest::newRow(qPrintable(QStringLiteral("Page%1").arg(page + 1))) << page;
}

void TestPageCaptions::captionsAreNotCut()
{
    QFETCH(int, page);
    TestFolder folder;
    Qel qel(folder.path());
    QVERIFY(qel.Load());
    CasePage *shown = qel.page(page);
    auto fits = [](QWidget *widget, QString text, int room) {
        text.remove('&');
        const int needed = widget->fontMetrics().horizontalAdvance(text);
        return qPrintable(QStringLiteral("%1 needs %2 px for '%3' and has %4")
                              .arg(widget->objectName())
                              .arg(needed)
                              .arg(text)
                              .arg(room));
    };
    for (QLabel *label : shown->findChildren<QLabel *>()) {
        // A wrapped label may use several lines and a picture label shows no caption, so the width
        // of one line says nothing about them.
        if (label->text().isEmpty() || label->wordWrap() || !label->pixmap().isNull())
            continue;
        QString text = label->text();
        text.remove('&');
        QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width(),
                 fits(label, label->text(), label->contentsRect().width()));
    }
    for (QAbstractButton *button : shown->findChildren<QAbstractButton *>()) {
        if (button->text().isEmpty())
            continue;
        // The ampersand marks the access key and takes no width. A caption 60 pixels wide then
        // needs a button of at least 68.
        QString text = button->text();
        text.remove('&');
        // A push button draws its caption inside a frame of a few pixels each side.
        QVERIFY2(button->fontMetrics().horizontalAdvance(text) + 8 <= button->width(),
                 fits(button, button->text(), button->width() - 8));
    }
}

QTEST_MAIN(TestPageCaptions)
#include "tst_page_captions.moc"
