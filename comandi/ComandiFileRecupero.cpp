// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "comandi/ComandiFile.h"

#include "comandi/NuovoRecord.h"
#include "datafile/FormatoDati.h"
#include "datafile/Sistema.h"
#include "datafile/VersioneFile.h"

#include <algorithm>
#include <ctime>
#include <tuple>
#include <utility>

namespace brenvalo {

std::string DataEOra(std::int64_t quando)
{
    std::tm locale{};
    if (!sistema::OraLocale(quando, locale))
        return {};
    char testo[40];
    // The text's length is fixed, well within the buffer, so it never fails.
    static_cast<void>(std::strftime(testo, sizeof testo, "del %d/%m/%Y alle %H:%M", &locale));
    return testo;
}

namespace {

std::optional<Scheda> RecordInCorso(const ModelloForm1& form)
{
    if (!NuovoRecordIniziato(form))
        return std::nullopt;
    return form.TestiCampi();
}

} // namespace

void ComandiFile::AggiornaRecupero(bool avvisa)
{
    const std::string percorso = PercorsoDestinazione();
    // A failure is the user's to know, which ScriviRecupero tells once.
    if (m_recupero && m_form.Modificato && !percorso.empty())
        std::ignore = ScriviRecupero(percorso, false, avvisa);
}

CodiceErrore ComandiFile::ScriviRecupero(const std::string& percorsoDati, bool riscrittura,
                                         bool avvisa)
{
    const std::string catalogo = ComponiDati(m_form.schedario());
    // The changes started from Salva's file as last read or written; a file
    // Salva con nome replaces, from what is there now.
    const bool destinazione = percorsoDati == PercorsoDestinazione();
    const StatoRecupero stato{destinazione ? m_destinazione.versione
                                           : VersioneFile{IdentitaDi(percorsoDati), {}},
                              destinazione && m_destinazione.incompleta, RecordInCorso(m_form),
                              riscrittura || (destinazione && m_destinazione.tagliato)};
    // Browsing marks the catalogue modified without changing it: nothing to keep.
    if (!riscrittura && NienteDaSalvare(catalogo)) {
        m_recupero->Rimuovi();
        return NessunErrore;
    }
    const CodiceErrore codice =
        m_recupero->Scrivi(percorsoDati, stato, catalogo, std::time(nullptr));
    if (codice == NessunErrore) {
        m_recuperoAvvisato = false;
    } else if (avvisa && !m_recuperoAvvisato) {
        m_recuperoAvvisato = true;
        m_servizi.MostraMessaggio(
            "Impossibile salvare la copia di recupero delle modifiche: se il programma si "
            "interrompe, le modifiche non salvate andranno perse.",
            IconaAvviso, PulsanteOk, "Recupero");
    }
    return codice;
}

bool ComandiFile::NienteDaSalvare(const std::string& catalogo) const
{
    return !NuovoRecordIniziato(m_form) && ImprontaDi(catalogo) == m_destinazione.catalogo;
}

void ComandiFile::OffriRecupero()
{
    const std::string percorso = PercorsoDestinazione();
    if (!m_recupero || percorso.empty())
        return;
    Recupero::Trovate trovate = m_recupero->Cerca(percorso);
    struct Offerta {
        Recupero::Orfana orfana;
        CopiaRecupero copia;
    };
    std::vector<Offerta> offerte;
    for (Recupero::Orfana& orfana : trovate.orfane) {
        // Read apart from the store, which a damaged copy must not touch.
        Offerta offerta{std::move(orfana), {}};
        if (m_recupero->Leggi(offerta.orfana, percorso, offerta.copia) != NessunErrore) {
            const bool scartata =
                m_recupero->Scarta(std::move(offerta.orfana), percorso) == NessunErrore;
            m_servizi.MostraMessaggio(TestoUtf8("La copia delle modifiche non salvate di " +
                                                m_destinazione.nome +
                                                " è danneggiata e non può essere recuperata" +
                                                (scartata ? ": è stata messa da parte." : ".")),
                                      IconaAvviso, PulsanteOk, "Recupero");
        } else if (!offerta.copia.stato.inCorso &&
                   offerta.copia.impronta == m_destinazione.catalogo) {
            // Nothing the file lacks: one that stays is met again at the next start.
            std::ignore = m_recupero->Elimina(std::move(offerta.orfana));
        } else {
            offerte.push_back(std::move(offerta));
        }
    }
    std::stable_sort(offerte.begin(), offerte.end(), [](const Offerta& a, const Offerta& b) {
        return a.copia.quando > b.copia.quando;
    });

    const auto& file = m_destinazione.versione;
    const std::string nelFile =
        file && !file->identita
            ? "; il file non esiste."
            : ", il file ne ha " + std::to_string(m_form.schedario().NumeroRecord()) + ".";
    for (Offerta& offerta : offerte) {
        const CopiaRecupero& copia = offerta.copia;
        const bool cambiato =
            copia.stato.base && file && file->identita && Cambiata(*copia.stato.base, *file);
        // The copy's run was rewriting the file with this catalogue: a file
        // left as it was or holding the catalogue's start is that save's. A
        // copy that does not know what the file was cannot tell the first.
        const bool interrotto =
            copia.stato.riscrittura && file && file->identita &&
            ((copia.stato.base && !cambiato) || InizioDi(percorso, ComponiDati(*copia.catalogo)));
        const TestoUtf8 domanda(
            "Sono state trovate modifiche non salvate di " + m_destinazione.nome + " " +
            DataEOra(copia.quando) + ": il catalogo recuperato ha " +
            std::to_string(copia.catalogo->NumeroRecord()) + " record" +
            (copia.stato.inCorso ? " e un nuovo record in corso di inserimento" : "") + nelFile +
            (interrotto ? " Il salvataggio di queste modifiche è stato interrotto."
             : cambiato ? " Il file è stato modificato dopo queste modifiche."
                        : "") +
            " Vuoi recuperarle?");
        const Risposta risposta =
            m_servizi.MostraMessaggio(domanda, IconaDomanda, PulsantiSiNoChiudiAnnulla, "Recupero");
        if (risposta == RispostaNo) {
            // One that cannot be set aside stays, asked about at the next start.
            std::ignore = m_recupero->Scarta(std::move(offerta.orfana), percorso);
            continue;
        }
        // Any other way out of the box (a signal, the display lost, Escape)
        // leaves this copy and the rest for the next start.
        if (risposta == RispostaSi)
            Recupera(std::move(offerta.orfana), std::move(offerta.copia), interrotto);
        break;
    }
    if (trovate.vive > 0)
        m_servizi.MostraMessaggio(TestoUtf8("Il file " + m_destinazione.nome +
                                            " è aperto anche in un'altra finestra di Brenvalo, "
                                            "con modifiche non salvate."),
                                  IconaInformazione, PulsanteOk, "Recupero");
}

// Recovered, not saved: the file is untouched until Salva, which compares it
// with the version the changes started from.
void ComandiFile::Recupera(Recupero::Orfana&& orfana, CopiaRecupero&& copia, bool interrotto)
{
    m_recupero->Adotta(std::move(orfana), PercorsoDestinazione());
    m_form.schedario() = std::move(*copia.catalogo);
    m_form.Modificato = true;
    // A file our own save cut short is compared from now on with what it
    // holds: no other program's change to ask about.
    if (!interrotto)
        m_destinazione.versione = copia.stato.base;
    m_destinazione.incompleta = copia.stato.incompleta;
    m_destinazione.tagliato = interrotto;
    if (!copia.stato.inCorso)
        return;
    // Back in the entry display with the texts typed, for Ok to store them.
    m_form.PreparaInserimento();
    for (const Campo f : Campi)
        m_form.ImpostaTesto(f, (*copia.stato.inCorso)[f]);
}

} // namespace brenvalo
