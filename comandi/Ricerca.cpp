// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "comandi/Ricerca.h"

#include "comandi/NuovoRecord.h"
#include "core/Testo.h"

namespace brenvalo {

namespace {

// Every field but Note, in this order.
constexpr Campo CampiCercati[] = {Campo::Collocazione, Campo::Autore,      Campo::Titolo,
                                  Campo::CasaEditrice, Campo::Anno,        Campo::Genere,
                                  Campo::DataPrestito, Campo::DataRientro, Campo::Alunno,
                                  Campo::Classe};

bool ContieneParola(const Schedario& schedario, std::int16_t i, const Testo& parola)
{
    for (Campo f : CampiCercati)
        if (ContenutoSTR(schedario.TestoDi(i, f), parola))
            return true;
    return false;
}

} // namespace

Ricerca::Ricerca(ModelloForm1& form, Servizi& servizi, ElencoTrova& elenco)
    : m_form(form), m_servizi(servizi), m_elenco(elenco)
{
}

void Ricerca::Trova()
{
    if (!ScartaNuovoRecord(m_form, m_servizi, "Trova"))
        return;
    m_form.Modalita = ModoTrova;
    m_form.ImpostaVista(VistaNascosta);
    const Testo parola = m_servizi.ChiediTesto("Inserisci una parola", "Trova");
    m_elenco.CreaSeAssente();
    m_elenco.Svuota();
    if (parola.empty())
        return;

    bool trovato = false;
    const Schedario& schedario = m_form.schedario();
    for (std::int16_t i = 1; i <= schedario.NumeroRecord(); ++i) {
        if (ContieneParola(schedario, i, parola)) {
            m_elenco.Aggiungi(schedario.TestoDi(i, Campo::Titolo));
            trovato = true;
        }
    }
    if (trovato)
        m_elenco.Mostra();
    else
        m_servizi.MostraMessaggio("Non sono stati trovati dati contenenti l'elemento immesso",
                                  IconaInformazione, PulsanteOk, "Trova");
}

void Ricerca::ListTrovaDblClick(const std::optional<Testo>& voce)
{
    if (!voce || !ScartaNuovoRecord(m_form, m_servizi, "Trova"))
        return;
    Schedario& schedario = m_form.schedario();
    std::int16_t trovato = 0;
    for (std::int16_t i = 1; i <= schedario.NumeroRecord() && trovato == 0; ++i)
        if (schedario.TestoDi(i, Campo::Titolo) == *voce)
            trovato = i;

    m_form.ImpostaVista(VistaScorrimento);
    if (trovato != 0) {
        schedario.ImpostaRecordCorrente(trovato);
        m_form.MostraRecord(trovato);
        return;
    }
    // No record bears the title any longer (edited, deleted, another file
    // opened since the search). The browse buttons now show: no index beyond
    // the records may stay current, and what the boxes show must be what
    // typing writes into, the current record when there is one, else none.
    const std::int16_t corrente = schedario.RecordCorrente();
    const bool valido = corrente >= 1 && corrente <= schedario.NumeroRecord();
    if (valido) {
        m_form.MostraRecord(corrente);
        return;
    }
    schedario.ImpostaRecordCorrente(0);
    // An empty catalogue keeps the boxes as they were.
    if (schedario.NumeroRecord() > 0)
        m_form.SvuotaCampi();
}

} // namespace brenvalo
