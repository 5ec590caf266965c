#pragma once

// The pages and dialogs use one font of the program's own, loaded from its files, so that they
// are laid out alike on every machine whatever fonts its desktop offers. Without those files
// the desktop's font stays.
void UseProgramFont();
