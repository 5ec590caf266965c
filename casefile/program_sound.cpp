#include "program_sound.h"

void PlayProgramSound(const QString &, const QString &) {}
