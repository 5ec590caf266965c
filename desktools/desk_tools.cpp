/*
 * Calls each tool's connect function; their windows are created later, on command.
 */
#include "desk_tools.h"

#include "addins.h"
#include "bookmarks.h"
#include "help_about.h"

void ConnectDeskTools(Qel &qel)
{
    ConnectAddins(qel);
    ConnectBookmarks(qel);
    ConnectHelpAbout(qel);
}
