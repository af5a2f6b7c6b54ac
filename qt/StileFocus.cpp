// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/StileFocus.h"

#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace brenvalo {

namespace {

// Adds a focus ring on top of what the underlying style draws. Both overrides let that style paint
// first, then call AnelloFocus for a focused line edit or push button. The ring's colour starts
// from the palette's highlight and is darkened by the contrast computed here, against the Base or
// Button colour the caller passes.
constexpr int LarghezzaAnello = 2;

double Luminanza(const QColor& colore)
{
    // Undoes the sRGB gamma, since the weights below hold only for linear light.
    const auto lineare = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineare(colore.redF()) + 0.7152 * lineare(colore.greenF()) +
           0.0722 * lineare(colore.blueF());
}

// The order of the colours doesn't matter: black and white give 1.05 / 0.05 = 21 either way, and
// equal colours 1.
double Contrasto(const QColor& a, const QColor& b)
{
    const double la = Luminanza(a);
    const double lb = Luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

void AnelloFocus(QPainter& pittore, const QRect& rettangolo, const QPalette& tavolozza,
                 const QColor& sfondo)
{
    QColor colore = tavolozza.color(QPalette::Highlight);
    // Each step divides the colour's HSV value by 1.25, and the count bounds the loop. On white,
    // 3:1 is met once the luminance is down to 0.30, as 1.05 / 0.35 = 3.
    for (int i = 0; i < 20 && Contrasto(colore, sfondo) < 3.0; ++i)
        colore = colore.darker(125);
    pittore.save();
    pittore.setRenderHint(QPainter::Antialiasing, false);
    pittore.setBrush(Qt::NoBrush);
    pittore.setPen(QPen(colore, LarghezzaAnello));
    // A pen's width straddles its line: inset by half of it.
    pittore.drawRect(QRectF(rettangolo).adjusted(1, 1, -1, -1));
    pittore.restore();
}

void StileFocus::drawPrimitive(PrimitiveElement elemento, const QStyleOption* opzione,
                               QPainter* pittore, const QWidget* controllo) const
{
    if (const auto* cornice = qstyleoption_cast<const QStyleOptionFocusRect*>(opzione);
        cornice && elemento == PE_FrameFocusRect) {
        // The option is const, so the flag that makes the style draw its frame goes on a copy.
        QStyleOptionFocusRect sempre = *cornice;
        sempre.state |= State_KeyboardFocusChange;
        QProxyStyle::drawPrimitive(elemento, &sempre, pittore, controllo);
        return;
    }
    // The panel comes first, or it would paint over the ring.
    QProxyStyle::drawPrimitive(elemento, opzione, pittore, controllo);
    if (elemento == PE_PanelLineEdit && opzione && (opzione->state & State_HasFocus))
        AnelloFocus(*pittore, opzione->rect, opzione->palette,
                    opzione->palette.color(QPalette::Base));
}

void StileFocus::drawControl(ControlElement elemento, const QStyleOption* opzione,
                             QPainter* pittore, const QWidget* controllo) const
{
    QProxyStyle::drawControl(elemento, opzione, pittore, controllo);
    if (elemento == CE_PushButton && opzione && (opzione->state & State_HasFocus))
        AnelloFocus(*pittore, opzione->rect, opzione->palette,
                    opzione->palette.color(QPalette::Button));
}

} // namespace brenvalo
