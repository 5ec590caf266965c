/*
 * Lists the toolbar's buttons as checkable rows and passes each change straight to the toolbar. A
 * row carries its button's number, which links it to the action: a check mark sets that action's
 * visibility, and a move rebuilds the whole order from the rows.
 */
#include "toolbar_customize.h"

#include "dialog_buttons.h"
#include "toolbar.h"

#include <QAction>

namespace {

const QString SeparatorText = QStringLiteral("Separator");

} // namespace

ToolbarCustomize::ToolbarCustomize(Toolbar &toolbar, QWidget *parent)
    : QDialog(parent), m_toolbar(toolbar)
{
    ui.setupUi(this);
    for (int number : toolbar.order()) {
        const QAction *button = toolbar.button(number);
        auto item = new QListWidgetItem(button->isSeparator() ? SeparatorText : button->toolTip(),
                                        ui.Buttons);
        // The text can't identify a row, since all separators read the same.
        item->setData(Qt::UserRole, number);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(button->isVisible() ? Qt::Checked : Qt::Unchecked);
    }
    ui.Buttons->setCurrentRow(0);
    // Connected after the rows are filled, so setting them up does not act on the toolbar.
    connect(ui.Buttons, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        m_toolbar.button(item->data(Qt::UserRole).toInt())
            ->setVisible(item->checkState() == Qt::Checked);
    });

    connect(ui.MoveUp, &QPushButton::clicked, this, [this] { moveCurrent(-1); });
    connect(ui.MoveDown, &QPushButton::clicked, this, [this] { moveCurrent(1); });
    connect(ui.Close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    PressFocusedButtonOnEnter(this);
}

void ToolbarCustomize::moveCurrent(int step)
{
    const int from = ui.Buttons->currentRow();
    const int to = from + step;
    // Without a current row from is -1; the first row can't go up, nor the last one down.
    if (from < 0 || to < 0 || to >= ui.Buttons->count())
        return;
    // The target counts after the removal: taking B from A, B, C and inserting it at 2 gives A, C,
    // B.
    ui.Buttons->insertItem(to, ui.Buttons->takeItem(from));
    // Keeps the moved row current, so repeated presses carry the same button on.
    ui.Buttons->setCurrentRow(to);
    applyOrder();
}

void ToolbarCustomize::applyOrder()
{
    QList<int> numbers;
    for (int row = 0; row < ui.Buttons->count(); ++row)
        numbers << ui.Buttons->item(row)->data(Qt::UserRole).toInt();
    m_toolbar.setOrder(numbers);
}
