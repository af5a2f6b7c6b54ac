// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace brenvalo {

// The window opens at its own place when that lies inside the screen's
// available area, else moved in as little as it takes (its top left kept
// on screen when it is larger than the area); its size is never touched.
// A place fixed in twips grows with the scale, and a screen of 1280 x 1024
// at twice the scale cut the main window's buttons off.
void TieniDentroSchermo(QWidget& finestra);

} // namespace brenvalo
