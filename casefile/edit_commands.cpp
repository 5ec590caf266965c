#include "edit_commands.h"

#include "qel.h"

EditCommands::EditCommands(Qel &qel) : QObject(&qel), m_qel(qel) {}

QWidget *EditCommands::EditTarget() const
{
    return nullptr;
}
void EditCommands::CutText() {}
void EditCommands::CopyText() {}
void EditCommands::PasteText() {}
void EditCommands::SelectAllText() {}
void EditCommands::DeleteSelectedText() {}
void EditCommands::InsertDateTime() {}
