#pragma once

#include <QString>

// Whether this process holds a POSIX lock on the file, as another process sees it. The probe
// opens the file in a child process, so that no descriptor of this process is closed on it.
bool LockHeld(const QString &path);
