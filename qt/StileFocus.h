// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace brenvalo {

// The desktop's style with a keyboard focus that shows: the style draws its
// focus frame only after a Tab has moved the focus in that window (so not on
// a link that has the keyboard as its window opens), and marks a focused
// button or box with a one-pixel line. Here the frame shows whenever a
// control has the keyboard, and buttons and boxes take a ring two pixels
// wide in the highlight colour.
class StileFocus : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement elemento, const QStyleOption* opzione, QPainter* pittore,
                       const QWidget* controllo) const override;
    void drawControl(ControlElement elemento, const QStyleOption* opzione, QPainter* pittore,
                     const QWidget* controllo) const override;
};

// The ring of a control with the keyboard, two pixels wide just inside
// rettangolo: the highlight colour, darkened where it would stand less than
// 3:1 against sfondo, what lies around it.
void AnelloFocus(QPainter& pittore, const QRect& rettangolo, const QPalette& tavolozza,
                 const QColor& sfondo);

} // namespace brenvalo
