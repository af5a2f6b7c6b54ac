// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Schedario.h"
#include "tests/support/FileProva.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brenvalo::prova {

// Fills schedario with n deterministic records drawn from seme: texts of 0 to
// 20 characters mixing letters, blanks at either end, commas, line breaks and
// Windows-1252 bytes 128-255, but no double quote. About 150 bytes of data
// file per record.
void RiempiCatalogo(Schedario& schedario, std::int16_t n, std::uint32_t seme);

// Puts these records into schedario in the order given, as a load does.
void Riempi(Schedario& schedario, const std::vector<Scheda>& schede);

// The data file of these records, composed by the writer itself: its
// layout is pinned on its own by the reference files in tests/data.
std::string DatiDi(const std::vector<Scheda>& schede);

// True when both hold the same count and the same records 1..count.
bool StessoCatalogo(const Schedario& a, const Schedario& b);

// A short fingerprint of the count and records, for the driver's output.
std::string Impronta(const Schedario& schedario);

} // namespace brenvalo::prova
