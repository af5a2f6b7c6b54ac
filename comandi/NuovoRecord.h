// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "comandi/ModelloForm1.h"
#include "services/Servizi.h"

#include <string>

namespace brenvalo {

// Whether a record is being typed: the entry display with text in a box.
bool NuovoRecordIniziato(const ModelloForm1& form);

// Before a command that would throw away the record being typed (the entry
// display with text in at least one box): asks whether to discard it, under
// the command's title, No the default: Enter keeps what was typed. True when
// the command may go on.
bool ScartaNuovoRecord(const ModelloForm1& form, Servizi& servizi, const TestoUtf8& titolo);

} // namespace brenvalo
