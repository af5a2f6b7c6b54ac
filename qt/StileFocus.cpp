// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/StileFocus.h"

#include <QPainter>
#include <QStyleOption>

namespace brenvalo {

namespace {

constexpr int LarghezzaAnello = 2;

void Anello(const QStyleOption& opzione, QPainter& pittore)
{
    pittore.save();
    pittore.setRenderHint(QPainter::Antialiasing, false);
    pittore.setBrush(Qt::NoBrush);
    pittore.setPen(QPen(opzione.palette.color(QPalette::Highlight), LarghezzaAnello));
    // A pen's width straddles its line: inset by half of it.
    pittore.drawRect(QRectF(opzione.rect).adjusted(1, 1, -1, -1));
    pittore.restore();
}

} // namespace

void StileFocus::drawPrimitive(PrimitiveElement elemento, const QStyleOption* opzione,
                               QPainter* pittore, const QWidget* controllo) const
{
    if (const auto* cornice = qstyleoption_cast<const QStyleOptionFocusRect*>(opzione);
        cornice && elemento == PE_FrameFocusRect) {
        QStyleOptionFocusRect sempre = *cornice;
        sempre.state |= State_KeyboardFocusChange;
        QProxyStyle::drawPrimitive(elemento, &sempre, pittore, controllo);
        return;
    }
    QProxyStyle::drawPrimitive(elemento, opzione, pittore, controllo);
    if (elemento == PE_PanelLineEdit && opzione && (opzione->state & State_HasFocus))
        Anello(*opzione, *pittore);
}

void StileFocus::drawControl(ControlElement elemento, const QStyleOption* opzione,
                             QPainter* pittore, const QWidget* controllo) const
{
    QProxyStyle::drawControl(elemento, opzione, pittore, controllo);
    if (elemento == CE_PushButton && opzione && (opzione->state & State_HasFocus))
        Anello(*opzione, *pittore);
}

} // namespace brenvalo
