/*
 * Looks up a case by one field and moves the main window to it. The ticked option picks a table
 * and column, and the cursor compares that column, upper-cased, with the upper-cased entry. A
 * match closes the dialog; an empty entry or a miss shows a message and leaves it open for another
 * try.
 */
#include "search_db.h"

#include "case_cursor.h"
#include "case_schema.h"
#include "dialog_buttons.h"
#include "fixed_dialog.h"
#include "menus.h"
#include "message_box.h"
#include "qel.h"

#include <QAction>
#include <QKeyEvent>
#include <algorithm>
#include <array>

namespace {

const QString NullStringMessage = QStringLiteral("Cannot Search For Null String");
const QString NotFoundMessage = QStringLiteral("Record not found");

// The column that each option's page box shows, in option order.
struct SearchField {
    CaseTable table;
    QString field;
};

// Matched to the options by index alone: Option1 uses entry 0 and Option8 entry 7, so both lists
// must change together.
const std::array<SearchField, 8> SearchFields{{{DefendantTable, "Last"},
                                               {DefendantTable, "DOB"},
                                               {SuretyTable, "case#"},
                                               {SuretyTable, "power#"},
                                               {CoSignerTable, "Last"},
                                               {DefendantTable, "License#"},
                                               {DefendantTable, "SS#"},
                                               {DefendantTable, "Phone"}}};

} // namespace

SearchDB::SearchDB(Qel &qel) : QDialog(&qel), m_qel(qel)
{
    ui.setupUi(this);
    PlaceFixedDialog(this, QRect(1140, 1515, 5835, 2730));
    PressFocusedButtonOnEnter(this);
    ui.Text1->setFocus();
    connect(ui.Command1, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui.Command2, &QPushButton::clicked, this, &SearchDB::SearchCases);
}

void SearchDB::keyPressEvent(QKeyEvent *event)
{
    // QDialog would reject the dialog on this key, so the event stops here.
    if (event->matches(QKeySequence::Cancel))
        return;
    QDialog::keyPressEvent(event);
}

void SearchDB::SearchCases()
{
    // The entry is not trimmed, so a single blank counts as text to search for.
    const QString wanted = ui.Text1->text().toUpper();
    if (wanted.isEmpty()) {
        MsgBox(NullStringMessage, MsgBoxStyle::OkOnly, ApplicationTitle);
        ui.Text1->setFocus();
        return;
    }
    const std::array<QRadioButton *, 8> options{ui.Option1, ui.Option2, ui.Option3, ui.Option4,
                                                ui.Option5, ui.Option6, ui.Option7, ui.Option8};
    const auto ticked =
        std::find_if(options.begin(), options.end(),
                     [](const QRadioButton *option) { return option->isChecked(); });
    // With no option ticked, the search falls back to the first entry, the defendant's last name.
    const SearchField &field = SearchFields[ticked == options.end() ? 0 : ticked - options.begin()];

    // Leaving the current case stores its changed boxes before the column is read from the file.
    CaseCursor &cursor = m_qel.cursor();
    cursor.walk(CaseCursor::Step::First);
    const int place = cursor.firstCaseWhereUpper(field.table, field.field, wanted);
    if (place >= 0) {
        cursor.moveToCase(place);
        accept();
        return;
    }
    // Places count from zero, so this is one past the last case: with 5 cases they run from 0 to
    // 4, and 5 is passed.
    cursor.moveToCase(cursor.count());
    MsgBox(NotFoundMessage, MsgBoxStyle::OkOnly, ApplicationTitle);
}

void ConnectSearch(Qel &qel)
{
    QObject::connect(qel.menus().mnuSearchDB, &QAction::triggered, &qel, [&qel] {
        // A fresh dialog each time: nothing of an earlier opening is kept.
        SearchDB dialog(qel);
        // exec() returns only once the dialog is closed, so a local object lives long enough.
        dialog.exec();
    });
}
