#pragma once

#include <QString>
#include <chrono>

// Starts a wave file of the program's folder and returns at once; every failure is silent.
void PlayProgramSound(const QString &programFolder, const QString &fileName);
// As the program ends: lets the sounds still playing play on, at the longest for the given
// time, then ends them; silent too.
void PlayOutProgramSounds(std::chrono::milliseconds longest);
