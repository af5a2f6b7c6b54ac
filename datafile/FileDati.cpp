#include "FileDati.h"

#include "FormatoDati.h"

namespace brenvalo {

CodiceErrore ScriviFileDati(Canale& canale, const std::string& percorso, const Schedario& schedario)
{
    const std::string dati = ComponiDati(schedario);
    if (const auto codice = canale.ApriInScrittura(percorso))
        return codice;
    if (const auto codice = canale.Scrivi(dati))
        return codice;
    return canale.Completa();
}

CodiceErrore LeggiFileDati(Canale& canale, const std::string& percorso, Schedario& schedario,
                           bool* schedarioToccato)
{
    if (schedarioToccato)
        *schedarioToccato = false;
    if (const auto codice = canale.ApriInLettura(percorso))
        return codice;
    std::string dati;
    if (const auto codice = canale.LeggiTutto(dati))
        return codice;
    if (const auto codice = LeggiDati(dati, schedario, schedarioToccato))
        return codice;
    canale.Chiudi();
    return NessunErrore;
}

} // namespace brenvalo
