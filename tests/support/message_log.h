#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Answers the program's message boxes in place of a person and keeps what they said.
class MessageLog {
public:
    struct Message {
        QString prompt;
        int style;
        QString title;
    };

    // answer: what every box answers unless a queued answer comes first.
    explicit MessageLog(int answer = 1);
    ~MessageLog();

    void queueAnswer(int answer) { m_queued.push_back(answer); }
    const std::vector<Message> &messages() const { return m_messages; }
    QStringList prompts() const;
    void clear() { m_messages.clear(); }

private:
    int m_answer;
    std::vector<int> m_queued;
    std::vector<Message> m_messages;
};
