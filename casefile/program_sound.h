#pragma once

#include <QString>

// Starts a wave file of the program's folder and returns at once; every failure is silent.
void PlayProgramSound(const QString &programFolder, const QString &fileName);
