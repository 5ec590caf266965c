#include "command_state.h"

#include "qel.h"

CommandState::CommandState(Qel &qel) : QObject(&qel), m_qel(qel) {}

void CommandState::RefreshCommandState() {}
void CommandState::NextPage() {}
void CommandState::PreviousPage() {}
void CommandState::EnterEmptyState(bool) {}
void CommandState::EnableRecordCommands() {}
