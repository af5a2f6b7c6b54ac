// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "comandi/Stampa.h"

#include <limits>

namespace brenvalo {

std::optional<std::int16_t> CopieScelte(Servizi& servizi)
{
    CommonDialog& dialogo = servizi.CommonDialog1();
    dialogo.CancelError = true;
    if (dialogo.ShowPrinter() != NessunErrore)
        return std::nullopt;
    const int copie = dialogo.Copies;
    if (copie < std::numeric_limits<std::int16_t>::min() ||
        copie > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return std::int16_t(copie);
}

void Stampa(const ModelloForm1& form, Servizi& servizi)
{
    if (form.Modalita != ModoVisualizza) {
        servizi.MostraMessaggio("Non è stato selezionato alcun record", IconaErrore, PulsanteOk,
                                "Errore");
        return;
    }
    // From here on every failure ends the command without a word.
    const std::optional<std::int16_t> copie = CopieScelte(servizi);
    if (!copie)
        return;
    for (int k = 1; k <= *copie; ++k)
        if (!servizi.StampaFinestra())
            break;
    // The copies printed so far come out, as one job.
    if (*copie >= 1)
        servizi.FineStampa();
}

} // namespace brenvalo
