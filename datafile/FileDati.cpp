// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafile/FileDati.h"

#include <new>

namespace brenvalo {

namespace {

// Saves and loads the catalogue by joining its text format to the file channel. A save composes
// the whole text in memory, opens the channel, stops early if the destination already matches, and
// otherwise writes and confirms. A load runs the other way: LeggiDati asks for blocks through
// SorgenteCanale, which passes each request to the channel.
class SorgenteCanale : public SorgenteDati {
public:
    explicit SorgenteCanale(CanaleDati& canale) : m_canale(canale) {}

    CodiceErrore Leggi(char* dove, std::size_t quanto, std::size_t& letti) override
    {
        return m_canale.Leggi(dove, quanto, letti);
    }

private:
    CanaleDati& m_canale;
};

} // namespace

CodiceErrore ScriviFileDati(CanaleDati& canale, const std::string& percorso,
                            const Schedario& schedario, EsitoScrittura* esito,
                            const std::function<CodiceErrore()>& primaInPosto,
                            OpzioniScrittura opzioni)
{
    EsitoScrittura proprio;
    EsitoScrittura& e = esito ? *esito : proprio;
    e = {};
    std::string dati;
    // Composing comes before opening, so running out of memory here leaves both channel and file
    // untouched.
    try {
        dati = ComponiDati(schedario);
    } catch (const std::bad_alloc&) {
        return ErrMemoriaEsaurita;
    }
    if (const auto codice = canale.ApriInScrittura(percorso, opzioni); codice != NessunErrore)
        return codice;
    const Impronta impronta = ImprontaDi(dati);
    if (const auto uguale = canale.DestinazioneUguale(dati)) {
        e.versione = {uguale, impronta};
        e.invariato = true;
        canale.Chiudi();
        return NessunErrore;
    }
    // Closed at once, not left to the caller, who tells the failure first:
    // the folder lock must not be held across that message.
    if (canale.InPosto() && primaInPosto)
        if (const auto codice = primaInPosto(); codice != NessunErrore) {
            canale.Chiudi();
            return codice;
        }
    if (const auto codice = canale.Scrivi(dati); codice != NessunErrore)
        return codice;
    if (const auto codice = canale.ConfermaScrittura(e); codice != NessunErrore)
        return codice;
    // Set only once the write is confirmed, so a failed save gets no digest here.
    e.versione.impronta = impronta;
    return NessunErrore;
}

CodiceErrore LeggiFileDati(CanaleDati& canale, const std::string& percorso, Schedario& schedario,
                           EsitoLettura* esito)
{
    EsitoLettura proprio;
    EsitoLettura& e = esito ? *esito : proprio;
    e = {};
    if (const auto codice = canale.ApriInLettura(percorso); codice != NessunErrore)
        return codice;
    SorgenteCanale sorgente(canale);
    // LeggiDati fills only the EsitoDati part of e; versione is added next, on failure too, and
    // before Chiudi.
    const CodiceErrore codice = LeggiDati(sorgente, schedario, &e);
    e.versione = {canale.Identita(), canale.ImprontaLetta()};
    if (codice == NessunErrore)
        canale.Chiudi();
    return codice;
}

} // namespace brenvalo
