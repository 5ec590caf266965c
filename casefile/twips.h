#pragma once

#include <QRect>

// Layout sizes come in twips; at 96 dots per inch a pixel is 15 twips.
constexpr int TwipsPerPixel = 15;

constexpr int twips(int value)
{
    return value / TwipsPerPixel;
}

inline QRect twips(const QRect &place)
{
    return {twips(place.x()), twips(place.y()), twips(place.width()), twips(place.height())};
}
