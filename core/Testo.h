// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Scheda.h"

#include <string_view>

namespace brenvalo {

// Only the ASCII letters a-z have a case; every other code, accented letters
// included, is compared as its unsigned 8-bit value.

// Parola with a-z turned into A-Z.
Testo Upper(std::string_view Parola);

// True when Parola2 sorts strictly before Parola1 at their first differing
// position, after folding. Equal texts and prefixes give false.
bool OrdineSTR(std::string_view Parola1, std::string_view Parola2);

// True when Parola2 occurs in Parola1, after folding.
bool ContenutoSTR(std::string_view Parola1, std::string_view Parola2);

// testo without the blanks before and after it.
std::string_view SenzaSpazi(std::string_view testo);

} // namespace brenvalo
