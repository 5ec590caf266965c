#include "page_setup.h"

#include "case_report.h"
#include "dialog_buttons.h"
#include "fixed_dialog.h"
#include "form_parts.h"
#include "qel.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace {
// The fixed dialog draws its caption strip itself, so the caption is given to it, not the form.
const QString Caption = QStringLiteral("Page Setup");
} // namespace

PageSetup::PageSetup(Qel &qel) : QDialog(&qel)
{
    setModal(true);
    // Before the caption strip is placed: its height follows the font.
    setFont(FormFont());
    ui.setupUi(PlaceFixedDialog(this, QRect(1110, 2025, 6690, 2490), Caption));
    PressFocusedButtonOnEnter(this);

    connect(ui.Command1, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui.Command2, &QPushButton::clicked, this,
            [this, &qel] { PrintCaseReport(qel, chosenSections()); });
    connect(ui.Command3, &QPushButton::clicked, this, [&qel] { PrinterSetup(qel); });
}

std::array<QCheckBox *, 8> PageSetup::sectionBoxes() const
{
    return {ui.Check1, ui.Check2, ui.Check3, ui.Check4, ui.Check5, ui.Check6, ui.Check7, ui.Check8};
}

std::array<bool, 8> PageSetup::chosenSections() const
{
    std::array<bool, 8> chosen{};
    const std::array<QCheckBox *, 8> boxes = sectionBoxes();
    for (std::size_t index = 0; index < boxes.size(); ++index)
        chosen[index] = boxes[index]->isChecked();
    return chosen;
}

void PageSetup::keyPressEvent(QKeyEvent *event)
{
    // Escape presses no button here: only "&Cancel" closes the dialog.
    if (event->key() == Qt::Key_Escape)
        return event->accept();
    QDialog::keyPressEvent(event);
}

void PageSetup::closeEvent(QCloseEvent *event)
{
    event->ignore();
}
