#include "record_commands.h"

#include "qel.h"

RecordCommands::RecordCommands(Qel &qel) : QObject(&qel), m_qel(qel) {}

void RecordCommands::NewCase() {}
void RecordCommands::SaveCase() {}
void RecordCommands::DeleteCase() {}
void RecordCommands::NextCase() {}
void RecordCommands::PreviousCase() {}
