/*
 * Places the store in the temporary folder, and answers message boxes while keeping a record of
 * each.
 */
#include "test_folder.h"

#include "case_store.h"
#include "message_box.h"

#include <QDir>

TestFolder::TestFolder() = default;

QString TestFolder::storePath() const
{
    return m_dir.filePath(CaseStore::FileName);
}

MessageLog::MessageLog(int answer) : m_answer(answer)
{
    // The responder captures this object, so the destructor has to unhook it.
    SetMsgBoxResponder([this](const QString &prompt, int style, const QString &title) {
        m_messages.push_back({prompt, style, title});
        // Queued answers go first, oldest first; then the constructor's answer.
        if (m_queued.empty())
            return m_answer;
        const int answer = m_queued.front();
        m_queued.erase(m_queued.begin());
        return answer;
    });
}

MessageLog::~MessageLog()
{
    SetMsgBoxResponder({});
}

QStringList MessageLog::prompts() const
{
    QStringList texts;
    for (const Message &message : m_messages)
        texts << message.prompt;
    return texts;
}
