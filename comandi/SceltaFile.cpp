// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "comandi/SceltaFile.h"

#include "core/Testo.h"

namespace brenvalo {

// Runs the file dialog until it fails, is cancelled or gives a path the caller accepts, and tests
// a path's ending without regard to ASCII case.
bool HaEstensione(const std::string& percorso, std::string_view estensione)
{
    // The length is tested first: for "a.d" and ".dat", 3 - 4 would wrap round and substr would
    // throw.
    return percorso.size() >= estensione.size() &&
           Upper(std::string_view(percorso).substr(percorso.size() - estensione.size())) ==
               Upper(estensione);
}

CodiceErrore ScegliConEstensione(Servizi& servizi, const SceltaFile& scelta)
{
    CommonDialog& dialogo = servizi.CommonDialog1();
    dialogo.FileName = scelta.nome;
    for (;;) {
        dialogo.InitDir = scelta.prima();
        dialogo.DefaultExt = scelta.estensione;
        dialogo.Filter = "*" + scelta.estensione + "|*" + scelta.estensione;
        dialogo.CancelError = true;
        const CodiceErrore esito = scelta.salva ? dialogo.ShowSave() : dialogo.ShowOpen();
        // Called before the outcome is tested, so that each call of prima is matched by one of
        // dopo, even on cancel.
        scelta.dopo(esito);
        if (esito != NessunErrore)
            return esito;
        if (scelta.accetta(dialogo.FileName))
            return NessunErrore;
        servizi.MostraMessaggio(TestoUtf8("L'estensione del file deve essere " + scelta.estensione),
                                IconaErrore, PulsanteOk, "Errore");
        dialogo.FileName = dialogo.FileTitle;
    }
}

} // namespace brenvalo
