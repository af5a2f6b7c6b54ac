// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace brenvalo {

// Layouts are given in twips: 15 twips are one logical pixel (1/96 inch);
// Qt's device-pixel ratio takes care of high-DPI screens from there.
inline constexpr int TwipsPerPixel = 15;

constexpr int Pixel(int twips)
{
    return twips / TwipsPerPixel;
}

inline QPoint PuntoTwips(int x, int y)
{
    return {Pixel(x), Pixel(y)};
}

inline QSize DimensioneTwips(int larghezza, int altezza)
{
    return {Pixel(larghezza), Pixel(altezza)};
}

inline QRect RettangoloTwips(int x, int y, int larghezza, int altezza)
{
    return {PuntoTwips(x, y), DimensioneTwips(larghezza, altezza)};
}

} // namespace brenvalo
