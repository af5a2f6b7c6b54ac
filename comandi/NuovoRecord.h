// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "comandi/ModelloForm1.h"
#include "services/Servizi.h"

#include <string>

namespace brenvalo {

// Whether a record is being typed: text in a box that belongs to no record,
// in the entry display or in the empty boxes Elimina leaves of the only
// record.
bool NuovoRecordIniziato(const ModelloForm1& form);

// Before a command that would throw away the record being typed: asks
// whether to discard it, under
// the command's title, No the default: Enter keeps what was typed. True when
// the command may go on.
bool ScartaNuovoRecord(const ModelloForm1& form, Servizi& servizi, const TestoUtf8& titolo);

} // namespace brenvalo
