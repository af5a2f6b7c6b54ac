// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWidget;

namespace brenvalo::bench {

// Runs poi once, right after the first paint of finestra has finished
// (the rest of that paint pass and its flush to the screen included).
void DopoIlPrimoDisegno(QWidget& finestra, std::function<void()> poi);

} // namespace brenvalo::bench
