// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "comandi/ModelloForm1.h"
#include "services/Servizi.h"

#include <cstdint>
#include <optional>

namespace brenvalo {

// The printer dialog of the print commands: the copies chosen, none when it
// is cancelled or fails, or when the number is beyond the 16 bits the
// commands take it in.
std::optional<std::int16_t> CopieScelte(Servizi& servizi);

// File > Stampa: one image of the main window per copy chosen.
void Stampa(const ModelloForm1& form, Servizi& servizi);

} // namespace brenvalo
