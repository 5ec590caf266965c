/*
 * Stands in as the message box responder while it lives, logging each box and answering from the
 * queue, oldest first, then with the fixed answer.
 */
#include "message_log.h"

#include "message_box.h"

MessageLog::MessageLog(int answer) : m_answer(answer)
{
    SetMsgBoxResponder([this](const QString &prompt, int style, const QString &title) {
        m_messages.push_back({prompt, style, title});
        if (m_queued.empty())
            return m_answer;
        const int answer = m_queued.front();
        m_queued.erase(m_queued.begin());
        return answer;
    });
}

MessageLog::~MessageLog()
{
    // The responder captures this, so it must not outlive the log.
    SetMsgBoxResponder({});
}

QStringList MessageLog::prompts() const
{
    QStringList texts;
    for (const Message &message : m_messages)
        texts << message.prompt;
    return texts;
}
