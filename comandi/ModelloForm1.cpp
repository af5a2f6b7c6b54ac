// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "comandi/ModelloForm1.h"

namespace brenvalo {

// Holds the window's state and passes each change to the mirror, if one is attached; attaching one
// sends it the whole state first. A box's text arrives from the program through ImpostaTesto or
// from typing through TestoCambiato. Both end in Cambia, which stores it, hands it to the
// catalogue and marks the model as changed.
void ModelloForm1::Collega(SpecchioForm1* specchio)
{
    m_specchio = specchio;
    if (m_specchio) {
        m_specchio->MostraVista(m_vista);
        for (const Campo f : Campi)
            m_specchio->MostraTesto(f, m_campi[f]);
        m_specchio->MostraPosto(Posto(), false);
    }
}

void ModelloForm1::ImpostaVista(StatoVista vista)
{
    m_vista = vista;
    if (m_specchio)
        m_specchio->MostraVista(vista);
    AggiornaPosto(false);
}

void ModelloForm1::MostraRecord(std::int16_t i)
{
    for (const Campo f : Campi)
        ImpostaTesto(f, m_schedario.TestoDi(i, f));
    AggiornaPosto(true);
}

void ModelloForm1::SvuotaCampi()
{
    for (const Campo f : Campi)
        ImpostaTesto(f, Testo());
    AggiornaPosto(true);
}

void ModelloForm1::VaiAlRecord(std::int16_t i)
{
    // Made current before the boxes are filled, since each new text is written to the current
    // record: the other way round, the old record would take the new one's texts.
    m_schedario.ImpostaRecordCorrente(i);
    if (i != 0)
        MostraRecord(i);
}

void ModelloForm1::ScorriA(std::int16_t i)
{
    ImpostaVista(VistaScorrimento);
    VaiAlRecord(i);
}

void ModelloForm1::PreparaInserimento()
{
    Modalita = ModoInserisci;
    ImpostaVista(VistaInserimento);
    m_schedario.ImpostaRecordCorrente(0);
}

std::string ModelloForm1::Posto() const
{
    // Tested first, because no record is current during entry either.
    if (m_vista == VistaInserimento)
        return "Nuovo record";
    const std::int16_t corrente = m_schedario.RecordCorrente();
    if (corrente <= 0)
        return "Nessun record";
    return "Record " + std::to_string(corrente) + " di " +
           std::to_string(m_schedario.NumeroRecord());
}

void ModelloForm1::AggiornaPosto(bool annuncia)
{
    if (m_specchio)
        m_specchio->MostraPosto(Posto(), annuncia);
}

void ModelloForm1::ImpostaTesto(Campo campo, const Testo& testo)
{
    // An equal text stops here, so it leaves Modificato alone.
    if (m_campi[campo] == testo)
        return;
    if (m_specchio)
        m_specchio->MostraTesto(campo, testo);
    Cambia(campo, testo);
}

void ModelloForm1::TestoCambiato(Campo campo, const Testo& testo)
{
    if (m_campi[campo] != testo)
        Cambia(campo, testo);
}

void ModelloForm1::Cambia(Campo campo, const Testo& testo)
{
    m_campi[campo] = testo;
    m_schedario.ScriviCampo(campo, testo);
    Modificato = true;
}

} // namespace brenvalo
