// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

class QWidget;

namespace brenvalo {

// Qt tells assistive technology that a window made of a plain QWidget is a
// "client" (AT-SPI's filler), which screen readers do not announce as a
// window: the window takes this role instead, Window or Dialog. Before the
// window is shown or named.
void ImpostaRuoloFinestra(QWidget& finestra, QAccessible::Role ruolo);

// Qt keeps the first accessible interface it makes for an object, and it
// may make one while the object is being built, before a factory of ours
// can tell it apart: this drops it, so that the factories decide anew.
void RifaiInterfaccia(QObject& oggetto);

} // namespace brenvalo
