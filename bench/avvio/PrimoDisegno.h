// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWidget;

namespace brenvalo::bench {

// Runs poi once, right after the first paint of finestra has finished
// (the rest of that paint pass and its flush to the screen included).
void DopoIlPrimoDisegno(QWidget& finestra, std::function<void()> poi);

// Writes on stdout, for the start-up comparison, the line
// "primo-disegno NS KIB": now on CLOCK_MONOTONIC in nanoseconds, and the
// process's peak resident memory so far (VmHWM) in KiB.
void AnnunciaPrimoDisegno();

} // namespace brenvalo::bench
