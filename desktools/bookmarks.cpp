#include "bookmarks.h"

void ConnectBookmarks(Qel &) {}
