// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Programma.h"

#include <QTimer>

namespace brenvalo {

// Wires the model, the command objects and the windows together, then Avvia sets them going. The
// search window is built before the search commands it serves, so its callback goes through this
// and touches m_ricerca only when run, after construction.
Programma::Programma(Schedario& schedario, CanaleDati& canale, Servizi& servizi,
                     std::string cartellaRecupero)
    : m_modello(schedario), m_recupero(std::move(cartellaRecupero)),
      m_file(m_modello, canale, servizi, &m_recupero), m_record(m_modello, m_file, servizi),
      m_trova([this](const std::optional<Testo>& voce) { m_ricerca.ListTrovaDblClick(voce); }),
      m_ricerca(m_modello, servizi, m_trova), m_informazioni(servizi),
      m_prestiti(m_modello, servizi), m_finestraPrestiti(schedario, m_prestiti),
      m_form1(m_modello, {m_file, m_record, m_ricerca, servizi, m_informazioni, m_prestiti,
                          m_finestraPrestiti})
{
    if (!m_recupero.Cartella().empty())
        m_protezione.emplace(m_file, m_record);
}

void Programma::Avvia()
{
    const CodiceErrore codice = m_file.AvvioForm1();

    m_form1.show();
    // The zero delay queues these steps for the event loop. By then Avvia may have returned, so
    // codice is captured by value.
    QTimer::singleShot(0, &m_form1, [this, codice] {
        if (codice != NessunErrore)
            m_file.SegnalaCaricamentoFallito(codice);
        m_file.OffriRecupero();
    });
}

} // namespace brenvalo
