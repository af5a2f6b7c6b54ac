// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

class QWidget;

namespace brenvalo {

// Qt tells assistive technology that a window made of a plain QWidget is a
// "client" (AT-SPI's filler), which screen readers do not announce as a
// window: the window takes this role instead, Window or Dialog. Before the
// window is shown or named, for Qt keeps the first interface it makes.
void ImpostaRuoloFinestra(QWidget& finestra, QAccessible::Role ruolo);

} // namespace brenvalo
