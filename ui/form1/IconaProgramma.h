// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace brenvalo {

// The program's icon, set once for the whole application: the main window,
// the About box and the web page window share it. From the icon theme when
// installed there, else from the program's own pictures, read only at the
// sizes a window asks for.
QIcon IconaProgramma();

// The desktop entry's name: Wayland desktops find the entry, and so the
// icon, of a running program by it.
inline constexpr char VoceDesktop[] = "it.brenvalo.Biblioteca";

} // namespace brenvalo
