#include "search_db.h"

void ConnectSearch(Qel &) {}
