// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/comandi/ComandiFile.h"

#include <ctime>
#include <memory>
#include <utility>

namespace brenvalo {

namespace {

// "del 31/12/2026 alle 10:42", in local time.
std::string DataEOra(std::int64_t quando)
{
    const std::time_t t = static_cast<std::time_t>(quando);
    std::tm locale{};
    // A time that cannot be converted gives an empty text, so the question simply goes without a
    // date.
    if (!::localtime_r(&t, &locale))
        return {};
    // The text takes 25 characters and its terminator, well within the buffer.
    char testo[40];
    std::strftime(testo, sizeof testo, "del %d/%m/%Y alle %H:%M", &locale);
    return testo;
}

} // namespace

// Writes only when there is a recovery store, the model has unsaved changes and a destination path
// is known, since that path identifies the copy.
void ComandiFile::AggiornaRecupero()
{
    const std::string percorso = PercorsoDestinazione();
    if (m_recupero && m_form.Modificato && !percorso.empty())
        m_recupero->Scrivi(percorso, m_form.schedario(), std::time(nullptr));
}

void ComandiFile::OffriRecupero()
{
    const std::string percorso = PercorsoDestinazione();
    if (!m_recupero || percorso.empty() || !m_recupero->Esiste(percorso))
        return;
    // Read apart from the store, which a damaged copy must not touch.
    auto recuperato = std::make_unique<Schedario>();
    std::int64_t quando = 0;
    if (m_recupero->Leggi(percorso, *recuperato, quando) != NessunErrore) {
        // Putting the copy aside makes Esiste false for this path, so the same damaged copy is not
        // offered again at the next start.
        m_recupero->Scarta(percorso);
        m_servizi.MostraMessaggio(
            TestoUtf8("La copia delle modifiche non salvate di " + m_destinazione.nome +
                      " è danneggiata e non può essere recuperata: è stata messa da parte."),
            IconaAvviso, PulsanteOk, "Recupero");
        return;
    }
    const TestoUtf8 domanda("Sono state trovate modifiche non salvate di " + m_destinazione.nome +
                            " " + DataEOra(quando) + ". Vuoi recuperarle?");
    if (m_servizi.MostraMessaggio(domanda, IconaDomanda, PulsantiSiNo, "Recupero") != RispostaSi) {
        m_recupero->Scarta(percorso);
        return;
    }
    // The store is replaced only here, after a complete read and a yes. The copy stays on disk, so
    // it still covers the recovered changes until they are saved.
    m_form.schedario() = std::move(*recuperato);
    // Recovered, not saved: the file is untouched until Salva.
    m_form.Modificato = true;
}

} // namespace brenvalo
