#pragma once

#include <QString>
#include <functional>

// The program's one message box: the old style numbers and answers, so that every caller reads
// the same way ("6 is Yes").
namespace MsgBoxStyle {
constexpr int OkOnly = 0;
constexpr int YesNo = 4;
constexpr int Critical = 16;
constexpr int Question = 32;
} // namespace MsgBoxStyle

namespace MsgBoxAnswer {
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace MsgBoxAnswer

inline const QString ApplicationTitle = QStringLiteral("Varrow");

// Shows the box and returns the answer. A box without a title of its own shows "Varrow".
int MsgBox(const QString &prompt, int style = MsgBoxStyle::OkOnly, const QString &title = {});

// Lets a test answer in place of a person; an empty responder restores the real box.
using MsgBoxResponder = std::function<int(const QString &prompt, int style, const QString &title)>;
void SetMsgBoxResponder(MsgBoxResponder responder);
