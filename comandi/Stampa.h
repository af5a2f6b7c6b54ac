// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "comandi/ModelloForm1.h"
#include "services/Servizi.h"

namespace brenvalo {

// File > Stampa: one image of the main window per copy chosen.
void Stampa(const ModelloForm1& form, Servizi& servizi);

} // namespace brenvalo
