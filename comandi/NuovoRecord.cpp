// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "comandi/NuovoRecord.h"

namespace brenvalo {

// Tells whether a record is being typed and asks before it is dropped: the panel must be showing,
// with no record current and text in some box.
bool NuovoRecordIniziato(const ModelloForm1& form)
{
    if (form.Vista() == VistaNascosta || form.schedario().RecordCorrente() != 0)
        return false;
    for (const Campo f : Campi)
        if (!form.TestoCampo(f).empty())
            return true;
    return false;
}

bool ScartaNuovoRecord(const ModelloForm1& form, Servizi& servizi, const TestoUtf8& titolo)
{
    // With nothing typed no question appears; an answer other than RispostaSi gives false.
    return !NuovoRecordIniziato(form) ||
           servizi.MostraMessaggio("Il nuovo record non è stato inserito. Vuoi scartarlo?",
                                   IconaDomanda, PulsantiSiNoPredefinitoNo, titolo) == RispostaSi;
}

} // namespace brenvalo
