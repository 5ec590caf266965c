#include "message_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>

namespace {

MsgBoxResponder &Responder()
{
    static MsgBoxResponder responder;
    return responder;
}

QMessageBox::Icon IconOf(int style)
{
    switch (style & 0x70) {
    case 16:
        return QMessageBox::Critical;
    case 32:
        return QMessageBox::Question;
    case 48:
        return QMessageBox::Warning;
    case 64:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

struct ButtonChoice {
    QMessageBox::StandardButton button;
    int answer;
};

std::vector<ButtonChoice> ButtonsOf(int style)
{
    switch (style & 0x07) {
    case 1:
        return {{QMessageBox::Ok, 1}, {QMessageBox::Cancel, 2}};
    case 2:
        return {{QMessageBox::Abort, 3}, {QMessageBox::Retry, 4}, {QMessageBox::Ignore, 5}};
    case 3:
        return {{QMessageBox::Yes, 6}, {QMessageBox::No, 7}, {QMessageBox::Cancel, 2}};
    case 4:
        return {{QMessageBox::Yes, 6}, {QMessageBox::No, 7}};
    case 5:
        return {{QMessageBox::Retry, 4}, {QMessageBox::Cancel, 2}};
    default:
        return {{QMessageBox::Ok, 1}};
    }
}

// Room in a title bar for what a window manager puts beside the centred title: the window's
// icon on one side, its buttons on the other.
constexpr int TitleBarControls = 72;

// A box is at least as wide as its title, which window managers draw bold.
void WidenForTitle(QMessageBox &box, const QString &title)
{
    auto grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    QFont bold = box.font();
    bold.setBold(true);
    const int width = QFontMetrics(bold).horizontalAdvance(title) + 2 * TitleBarControls;
    grid->addItem(new QSpacerItem(width, 0), grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

int MsgBox(const QString &prompt, int style, const QString &title)
{
    const QString caption = title.isEmpty() ? ApplicationTitle : title;
    if (Responder())
        return Responder()(prompt, style, caption);
    QMessageBox box(IconOf(style), caption, prompt, QMessageBox::NoButton,
                    QApplication::activeWindow());
    // Prompts carry names and paths as typed.
    box.setTextFormat(Qt::PlainText);
    const std::vector<ButtonChoice> choices = ButtonsOf(style);
    for (const ButtonChoice &choice : choices)
        box.addButton(choice.button);
    WidenForTitle(box, caption);
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const ButtonChoice &choice : choices)
        if (choice.button == clicked)
            return choice.answer;
    return choices.back().answer;
}

void SetMsgBoxResponder(MsgBoxResponder responder)
{
    Responder() = std::move(responder);
}
