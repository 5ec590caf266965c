#pragma once

// Layout sizes come in twips; at 96 dots per inch a pixel is 15 twips.
constexpr int twips(int value)
{
    return value / 15;
}
