// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace brenvalo {

// The program's icon, set once for the whole application: the main window,
// the About box and the web page window share it. It holds only the sizes
// of a title bar and a task bar, 16 and 32 pixels: Qt decodes each size it
// holds and hands them all to the X server as the window first shows.
// Desktops draw the larger ones from the icon theme, by the desktop entry.
QIcon IconaProgramma();

} // namespace brenvalo
