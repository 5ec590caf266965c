#pragma once

#include <functional>

class Qel;

// Runs then once the case page of the given index exists: at once if it does, otherwise
// right after the first page is created (a page is created on first touch, and the pages
// are touched only once the store is open, so the watch never creates a page itself).
void WhenPageExists(Qel &qel, int index, std::function<void()> then);
