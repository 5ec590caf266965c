#pragma once

class QWidget;

// A text that is off (a greyed label, a lock key that is off) shows dimmed yet legible: its
// colour keeps a contrast of at least 4.5:1 as drawn against the light grey (RGB 192, 192, 192) of
// the strips and dialogs, where the style's own dimmed grey almost vanishes.
void DimLegibly(QWidget *widget);
