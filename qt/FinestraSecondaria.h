// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace brenvalo {

// The results window and the About box: each is destroyed by its close box
// and created anew on the next request, and neither keeps the program
// running, which ends with its main window. Hidden or closed while active,
// each gives the keyboard back to the window that was active as it showed.
void ImpostaFinestraSecondaria(QWidget& finestra);

// On screen, above the program's other windows, and active.
void MostraDavanti(QWidget& finestra);

} // namespace brenvalo
