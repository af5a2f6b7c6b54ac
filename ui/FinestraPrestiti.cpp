// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FinestraPrestiti.h"

#include "qt/OrdineItaliano.h"
#include "ui/FormPrestiti.h"

#include <QDate>

namespace brenvalo {

// Builds the loans window on demand and wires its actions to one register: a refresh updates it
// from the record store, and printing and export hand it to m_comandi. The register belongs to
// this object, so it outlasts a closed window.
FinestraPrestiti::FinestraPrestiti(const Schedario& schedario, ComandiPrestiti& comandi,
                                   std::function<Data()> oggi)
    : m_schedario(schedario), m_comandi(comandi), m_oggi(std::move(oggi)),
      m_registro(ConfrontaTestiItaliano)
{
}

FinestraPrestiti::~FinestraPrestiti()
{
    // The form's actions capture this, so it must go before the members do.
    delete m_form;
}

FormPrestiti* FinestraPrestiti::Form() const
{
    return m_form;
}

Data FinestraPrestiti::Oggi()
{
    const QDate oggi = QDate::currentDate();
    return {oggi.year(), oggi.month(), oggi.day()};
}

void FinestraPrestiti::Mostra()
{
    if (!m_form) {
        FormPrestiti::Azioni azioni;
        // The day is asked for at each refresh, so a window left open past midnight counts against
        // the new date.
        azioni.aggiorna = [this] { m_registro.Aggiorna(m_schedario, m_oggi()); };
        azioni.apri = [this](const RigaPrestito& riga) { return m_comandi.Apri(riga); };
        azioni.stampa = [this](bool perClasse) {
            m_comandi.StampaElenco(m_registro, perClasse, m_oggi());
        };
        azioni.esporta = [this] { m_comandi.EsportaElenco(m_registro); };
        m_form = new FormPrestiti(m_registro, std::move(azioni));
    }
    m_form->Mostra();
}

} // namespace brenvalo
