#include "page_setup.h"

#include "case_report.h"
#include "dialog_buttons.h"
#include "fixed_dialog.h"
#include "qel.h"
#include "twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>

namespace {

QRect TwipsRect(int left, int top, int width, int height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}

QPushButton *Button(QWidget *parent, const QString &caption, const QRect &place)
{
    auto *button = new QPushButton(caption, parent);
    button->setGeometry(place);
    return button;
}

QFrame *Rule(QWidget *parent, int top, const QColor &colour)
{
    auto *line = new QFrame(parent);
    line->setGeometry(TwipsRect(120, top, 6600 - 120, 15));
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    return line;
}

} // namespace

PageSetup::PageSetup(Qel &qel) : QDialog(&qel)
{
    setModal(true);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);
    QWidget *area =
        PlaceFixedDialog(this, QRect(1110, 2025, 6690, 2490), QStringLiteral("Page Setup"));

    const struct {
        const char *caption;
        int left, top;
    } boxes[] = {{"Defendant Information", 120, 120},      {"Military/Vehicle/Spouse", 120, 480},
                 {"Co-Signer Information", 120, 840},      {"Surety/Showcause", 120, 1200},
                 {"Defendant Appearance", 120, 1560},      {"Case Notes", 3480, 120},
                 {"Expenses && Income Report", 3480, 480}, {"Case/Gang History", 3480, 840}};
    for (int index = 0; index < 8; ++index) {
        Check[index] = new QCheckBox(QString::fromUtf8(boxes[index].caption), area);
        Check[index]->setObjectName(QStringLiteral("Check%1").arg(index + 1));
        Check[index]->setGeometry(TwipsRect(boxes[index].left, boxes[index].top, 3135, 255));
    }
    Check[0]->setChecked(true);
    Check[1]->setChecked(true);

    Line1 = Rule(area, 1920, palette().color(QPalette::WindowText));
    Line2 = Rule(area, 1935, Qt::white);
    Command3 = Button(area, QStringLiteral("Printer &Setup"), TwipsRect(120, 2040, 1575, 375));
    Command1 = Button(area, QStringLiteral("&Cancel"), TwipsRect(4200, 2040, 1215, 375));
    Command2 = Button(area, QStringLiteral("&OK"), TwipsRect(5400, 2040, 1215, 375));
    PressFocusedButtonOnEnter(this);

    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command2, &QPushButton::clicked, this,
            [this, &qel] { PrintCaseReport(qel, chosenSections()); });
    connect(Command3, &QPushButton::clicked, this, [&qel] { PrinterSetup(qel); });
}

std::array<bool, 8> PageSetup::chosenSections() const
{
    std::array<bool, 8> chosen{};
    for (int index = 0; index < 8; ++index)
        chosen[index] = Check[index]->isChecked();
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
