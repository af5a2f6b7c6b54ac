/*
 * Wires the program's parts around one model and starts them. Avvia loads before showing the
 * window, and holds back a failure report until the event loop runs.
 */
#include "ui/form1/Programma.h"

#include <QTimer>

namespace brenvalo {

// The lambda given to m_trova uses m_ricerca, which itself needs m_trova, so it may run only once
// both exist, on a double click.
Programma::Programma(Schedario& schedario, Canale& canale, Servizi& servizi)
    : m_modello(schedario), m_file(m_modello, canale, servizi),
      m_record(m_modello, m_file, servizi),
      m_trova([this](const std::optional<Testo>& voce) { m_ricerca.ListTrovaDblClick(voce); }),
      m_ricerca(m_modello, servizi, m_trova), m_informazioni(servizi),
      m_form1(m_modello, {m_file, m_record, m_ricerca, servizi, m_informazioni})
{
}

void Programma::Avvia()
{
    const CodiceErrore codice = m_file.AvvioForm1();

    m_form1.show();
    if (codice != NessunErrore)
        QTimer::singleShot(0, &m_form1,
                           [this, codice] { m_file.SegnalaCaricamentoFallito(codice); });
}

} // namespace brenvalo
