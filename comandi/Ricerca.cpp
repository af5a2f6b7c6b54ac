// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "comandi/Ricerca.h"

#include "comandi/FileCSV.h"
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
    const Schedario& schedario = m_form.schedario();
    std::int16_t trovato = 0;
    for (std::int16_t i = 1; i <= schedario.NumeroRecord() && trovato == 0; ++i)
        if (schedario.TestoDi(i, Campo::Titolo) == *voce)
            trovato = i;

    // No record bears the title any longer (edited, deleted, another file
    // opened since the search): the user hears so before anything changes,
    // rather than find another book in the panel, and the entry goes.
    if (trovato == 0 && schedario.NumeroRecord() > 0) {
        m_servizi.MostraMessaggio(
            TestoUtf8("Il libro «" + Utf8Da1252(*voce) + "» non è più nel catalogo."),
            IconaInformazione, PulsanteOk, "Trova");
        m_elenco.Rimuovi(*voce);
        return;
    }
    // An empty catalogue keeps the boxes as they were, but no index beyond
    // the records (Apri of an empty file keeps the current one).
    m_form.ScorriA(trovato);
}

} // namespace brenvalo
