#pragma once

class Qel;

// Asks for the printer and prints page 3's picture once: at the frame's size, at double size,
// and at double size turned by 180 degrees, one below the other.
void PrintPhotograph(Qel &qel);

// Connects "&Print Photograph" on page 3 to the photograph printout.
void ConnectPhotographPrint(Qel &qel);
