// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Scheda.h"

#include <string>
#include <vector>

namespace brenvalo {

// A table as a spreadsheet in an Italian locale opens it: UTF-8 after a byte
// order mark, by which it knows the encoding; fields separated by ";", as
// the comma is the decimal sign there; every field quoted, a quote doubled,
// so that no text of a field can split it; CR LF after every row.
// intestazioni are UTF-8, the rows' texts the catalogue's Windows-1252.
std::string ComponiCSV(const std::vector<std::string>& intestazioni,
                       const std::vector<std::vector<Testo>>& righe);

// A Windows-1252 text in UTF-8. The five codes the code page leaves undefined
// become the control characters of the same number, as the windows show them.
std::string Utf8Da1252(const Testo& testo);

} // namespace brenvalo
