// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace brenvalo {

// The web page window FormWeb lives in a program of its own, started on the
// first click on the About box's credit line: the web engine's memory, and
// any abort of it, stay out of the program that holds the catalogue. The two
// speak in lines: the program writes to the helper's standard input, whose
// end ends the helper, and reads the helper's standard output.
inline constexpr char NomeProgrammaWeb[] = "brenvalo-web";

// From the program: bring the window to the front.
inline constexpr char RichiestaMostra[] = "mostra";
// From the helper: its window is on screen.
inline constexpr char AvvisoMostrata[] = "mostrata";

} // namespace brenvalo
