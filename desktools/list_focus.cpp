/*
 * Gives a list a delegate that paints a focused but unselected row in two steps, the base drawing
 * with the focus state removed and then its own frame; other rows go straight to the base class.
 */
#include "list_focus.h"

#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

class FocusFrameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const bool focusOnly = option.state.testFlag(QStyle::State_HasFocus) &&
                               !option.state.testFlag(QStyle::State_Selected);
        if (!focusOnly) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem plain(option);
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, plain, index);
        painter->save();
        painter->setPen(QPen(option.palette.color(QPalette::Text), 1, Qt::DotLine));
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

} // namespace

void ShowFocusWithoutSelection(QListWidget *list)
{
    // The view does not take ownership of a delegate, so the list is also its parent and deletes
    // it.
    list->setItemDelegate(new FocusFrameDelegate(list));
}
