#include "toolbar_customize.h"

#include "dialog_buttons.h"
#include "toolbar.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Title = QStringLiteral("Customize Toolbar");
const QString SeparatorText = QStringLiteral("Separator");

} // namespace

ToolbarCustomize::ToolbarCustomize(Toolbar &toolbar, QWidget *parent)
    : QDialog(parent), m_toolbar(toolbar), m_list(new QListWidget(this))
{
    setWindowTitle(Title);
    for (int number : toolbar.order()) {
        const QAction *button = toolbar.button(number);
        auto item =
            new QListWidgetItem(button->isSeparator() ? SeparatorText : button->toolTip(), m_list);
        item->setData(Qt::UserRole, number);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(button->isVisible() ? Qt::Checked : Qt::Unchecked);
    }
    m_list->setCurrentRow(0);
    connect(m_list, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        m_toolbar.button(item->data(Qt::UserRole).toInt())
            ->setVisible(item->checkState() == Qt::Checked);
    });

    auto up = new QPushButton(QStringLiteral("Move &Up"), this);
    auto down = new QPushButton(QStringLiteral("Move &Down"), this);
    connect(up, &QPushButton::clicked, this, [this] { moveCurrent(-1); });
    connect(down, &QPushButton::clicked, this, [this] { moveCurrent(1); });
    auto close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto moves = new QVBoxLayout;
    moves->addWidget(up);
    moves->addWidget(down);
    moves->addStretch();
    auto lists = new QHBoxLayout;
    lists->addWidget(m_list);
    lists->addLayout(moves);
    auto layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addWidget(close);
    PressFocusedButtonOnEnter(this);
}

void ToolbarCustomize::moveCurrent(int step)
{
    const int from = m_list->currentRow();
    const int to = from + step;
    if (from < 0 || to < 0 || to >= m_list->count())
        return;
    m_list->insertItem(to, m_list->takeItem(from));
    m_list->setCurrentRow(to);
    applyOrder();
}

void ToolbarCustomize::applyOrder()
{
    QList<int> numbers;
    for (int row = 0; row < m_list->count(); ++row)
        numbers << m_list->item(row)->data(Qt::UserRole).toInt();
    m_toolbar.setOrder(numbers);
}
