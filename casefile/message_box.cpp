#include "message_box.h"

#include <QApplication>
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
