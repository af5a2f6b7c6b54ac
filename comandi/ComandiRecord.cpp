// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "comandi/ComandiRecord.h"

#include "comandi/NuovoRecord.h"

namespace brenvalo {

// Carries out the record commands on the model, the catalogue behind it and the message service.
// Nuovo, Visualizza and Inserisci ask before they drop a record being typed, and Nuovo and the two
// ways out also offer to save. The current record number is shared by them all: it is 0 during
// entry, and box texts set by the program pass through the same handler as typed ones, so the
// order of steps decides which record takes them.
ComandiRecord::ComandiRecord(ModelloForm1& form, ComandiFile& file, Servizi& servizi)
    : m_form(form), m_file(file), m_servizi(servizi)
{
}

void ComandiRecord::Nuovo()
{
    // The typed record is settled first, then the unsaved catalogue; a refusal at either leaves
    // everything as it was.
    if (!ScartaNuovoRecord(m_form, m_servizi, "Nuovo") ||
        !m_file.SalvaSeCambiato("Vuoi salvare prima di creare un nuovo catalogo?", "Nuovo"))
        return;
    m_form.schedario().Svuota();
    m_form.ImpostaVista(VistaNascosta);
    m_servizi.SegnaleAcustico();
}

void ComandiRecord::Visualizza()
{
    // With no record to show, the entry display and its typed record stay.
    const bool vuoto = m_form.schedario().NumeroRecord() <= 0;
    if (!vuoto && !ScartaNuovoRecord(m_form, m_servizi, "Visualizza"))
        return;
    m_form.Modalita = ModoVisualizza;
    if (vuoto) {
        m_servizi.MostraMessaggio("Non esistono dati da visualizzare", IconaAvviso, PulsanteOk,
                                  "Visualizza");
        return;
    }
    // Filling the boxes is no change to the catalogue.
    const bool modificato = m_form.Modificato;
    m_form.ScorriA(1);
    // Each box whose text differs passes through the change handler, which sets Modificato; the
    // earlier value is put back.
    m_form.Modificato = modificato;
}

void ComandiRecord::Inserisci()
{
    if (!ScartaNuovoRecord(m_form, m_servizi, "Inserisci"))
        return;
    // Before the boxes are cleared, so that no record takes the empty texts.
    m_form.PreparaInserimento();
    m_form.SvuotaCampi();
    m_form.Modificato = true;
    m_servizi.SegnaleAcustico();
}

void ComandiRecord::Ok()
{
    // In the other modes Ok only hides the panel.
    if (m_form.Modalita == ModoInserisci) {
        Schedario& schedario = m_form.schedario();
        if (schedario.NumeroRecord() >= Schedario::MaxRecord) {
            // The typed texts stay in the boxes, so nothing is lost.
            m_servizi.MostraMessaggio("Archivio pieno: non è possibile inserire più di 1000 record",
                                      IconaAvviso, PulsanteOk, "Inserisci");
            // Returns before the view is hidden, so the entry display stays open with its texts.
            return;
        }
        schedario.InserisciInOrdine(m_form.TestiCampi());
        m_form.SvuotaCampi();
    }
    m_form.ImpostaVista(VistaNascosta);
}

void ComandiRecord::Cancella()
{
    m_form.SvuotaCampi();
}

void ComandiRecord::Elimina()
{
    Schedario& schedario = m_form.schedario();
    if (schedario.RecordCorrente() <= 0)
        return;
    if (m_servizi.MostraMessaggio("Sei sicuro?", IconaDomanda, PulsantiSiNo, "Elimina") !=
        RispostaSi)
        return;
    schedario.EliminaCorrente();
    if (schedario.NumeroRecord() > 0)
        m_form.VaiAlRecord(schedario.RecordCorrente());
    else
        m_form.SvuotaCampi();
    // Set here as well because refilling the boxes may change no text, for instance when the next
    // record shown is identical.
    m_form.Modificato = true;
}

void ComandiRecord::Prec()
{
    const std::int16_t corrente = m_form.schedario().RecordCorrente();
    // Also covers 0, when no record is current.
    if (corrente <= 1) {
        m_servizi.MostraMessaggio("Questo è il primo record", IconaAvviso, PulsanteOk,
                                  "Visualizza");
        return;
    }
    m_form.VaiAlRecord(std::int16_t(corrente - 1));
}

void ComandiRecord::Succ()
{
    const Schedario& schedario = m_form.schedario();
    if (schedario.RecordCorrente() < schedario.NumeroRecord()) {
        m_form.VaiAlRecord(std::int16_t(schedario.RecordCorrente() + 1));
        // Landing on the last record sets the flag, and the next press shows the message: of 20
        // records, the step from 19 to 20 is silent and the one after it warns.
        m_form.UltimoRecord = schedario.RecordCorrente() == schedario.NumeroRecord();
    } else if (m_form.UltimoRecord) {
        m_servizi.MostraMessaggio("Questo è l'ultimo record", IconaAvviso, PulsanteOk,
                                  "Visualizza");
    }
}

void ComandiRecord::Esci()
{
    // With changes, the question about saving stands in for the plain confirmation below.
    if (m_form.Modificato) {
        // A failed save keeps the program open: its message has been shown.
        if (m_file.SalvaSeRichiesto("Vuoi salvare prima di uscire?", "Esci"))
            Termina();
        return;
    }
    if (m_servizi.MostraMessaggio("Sei sicuro di voler uscire?", IconaDomanda, PulsantiSiNo,
                                  "Esci") == RispostaSi)
        Termina();
}

bool ComandiRecord::ChiudiFinestra()
{
    if (!m_file.SalvaSeCambiato("Vuoi salvare prima di uscire?", "Esci"))
        return false;
    // Only the channel is closed here; the caller closes the window on true.
    m_file.ChiudiCanale();
    return true;
}

void ComandiRecord::Termina()
{
    m_file.ChiudiCanale();
    m_servizi.TerminaProgramma();
}

} // namespace brenvalo
