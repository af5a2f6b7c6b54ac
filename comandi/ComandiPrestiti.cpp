// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "comandi/ComandiPrestiti.h"

#include "comandi/ComandiFile.h"
#include "comandi/FileCSV.h"
#include "comandi/NomiCampi.h"
#include "comandi/NuovoRecord.h"
#include "comandi/SceltaFile.h"
#include "comandi/Stampa.h"
#include "core/Testo.h"
#include "datafile/CartellaAperta.h"
#include "datafile/Cartelle.h"
#include "datafile/FileEsportato.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace brenvalo {

namespace {

// Ties the loans list back to the catalogue and sends it out as a printed document or a CSV file.
// Opening a row first finds the record that still holds that loan, as record numbers shift when
// others are added or deleted. Printing goes through ComponiElenco, which turns rows into UTF-8
// groups for the printer service. Both exports hand Esporta a function that builds the text, which
// runs only once a file is chosen and any overwriting confirmed.
bool StessoPrestito(const Schedario& schedario, std::int16_t i, const RigaPrestito& riga)
{
    // A record edited in one of these columns no longer matches, nor does one whose book has come
    // back.
    return InPrestito(schedario, i) &&
           std::all_of(ColonneDelPrestito.begin(), ColonneDelPrestito.end(),
                       [&](ColonnaPrestiti c) {
                           return schedario.TestoDi(i, CampiPrestiti[std::size_t(c)]) == riga[c];
                       });
}

std::vector<std::string> Colonne()
{
    std::vector<std::string> colonne;
    colonne.reserve(CampiPrestiti.size());
    for (Campo campo : CampiPrestiti)
        colonne.emplace_back(NomeCampo(campo));
    return colonne;
}

std::vector<std::string> RigaStampata(const RigaPrestito& riga)
{
    std::vector<std::string> testi;
    for (const Testo& testo : riga.testi)
        testi.push_back(Utf8Da1252(testo));
    // Takes the return date to be the last column: one added after it would be overwritten here.
    testi.back() = RientroMostrato(riga);
    return testi;
}

// The class a row is printed under: its text without the blanks around it,
// which no reader sees, so "3A " goes with "3A"; empty for none.
Testo ClasseDi(const RigaPrestito& riga)
{
    return Testo(SenzaSpazi(riga[ColonnaPrestiti::Classe]));
}

} // namespace

std::int16_t RecordDelPrestito(const Schedario& schedario, const RigaPrestito& riga)
{
    // The row's number may be stale, so its range is checked before the record is read; 0 or a
    // number past the end goes straight to the search.
    if (riga.record >= 1 && riga.record <= schedario.NumeroRecord() &&
        StessoPrestito(schedario, riga.record, riga))
        return riga.record;
    // Of two records with the same loan texts, the lower number wins.
    for (std::int16_t i = 1; i <= schedario.NumeroRecord(); ++i)
        if (StessoPrestito(schedario, i, riga))
            return i;
    return 0;
}

bool ComandiPrestiti::Apri(const RigaPrestito& riga)
{
    // The user keeps the record being typed: nothing is opened, but true is still right, as false
    // would tell the caller that the list is out of date.
    if (!ScartaNuovoRecord(m_form, m_servizi, "Prestiti"))
        return true;
    const std::int16_t i = RecordDelPrestito(m_form.schedario(), riga);
    if (i == 0) {
        m_servizi.MostraMessaggio("Il libro non risulta più in prestito: l'elenco è stato "
                                  "aggiornato.",
                                  IconaInformazione, PulsanteOk, "Prestiti");
        return false;
    }
    m_form.ScorriA(i);
    return true;
}

std::string DataScritta(Data data)
{
    return std::to_string(data.giorno) + "/" + std::to_string(data.mese) + "/" +
           std::to_string(data.anno);
}

std::string RientroMostrato(const RigaPrestito& riga)
{
    std::string testo = Utf8Da1252(riga[ColonnaPrestiti::DataRientro]);
    return riga.inRitardo ? testo + " (in ritardo)" : testo;
}

DocumentoElenco ComponiElenco(const RegistroPrestiti& registro, bool perClasse, Data oggi)
{
    DocumentoElenco documento;
    documento.titolo = "Libri in prestito al " + DataScritta(oggi);
    documento.colonne = Colonne();
    // Shares of the width in the order of Colonne(), adding up to 1; a change to the columns has
    // to be matched here.
    documento.larghezze = {0.28, 0.18, 0.17, 0.10, 0.13, 0.14};
    documento.paginaPerGruppo = perClasse;
    const auto& righe = registro.Righe();
    // With no class to give a page, the document would have no title either.
    if (!perClasse || righe.empty()) {
        // One group without a title, present even when there are no rows.
        documento.gruppi.push_back({});
        for (const RigaPrestito& riga : righe)
            documento.gruppi.back().righe.push_back(RigaStampata(riga));
        return documento;
    }
    // Each class once, by exact trimmed text: rows with "3A", "3A " and "3B" give two classes.
    std::vector<Testo> classi;
    for (const RigaPrestito& riga : righe)
        if (std::find(classi.begin(), classi.end(), ClasseDi(riga)) == classi.end())
            classi.push_back(ClasseDi(riga));
    // An empty class sorts after the others and is never before another empty one, which keeps the
    // order strict as the sort requires. Classes that Confronta ranks equal stay in the order they
    // first appear.
    std::stable_sort(classi.begin(), classi.end(), [&](const Testo& a, const Testo& b) {
        if (a.empty() || b.empty())
            return !a.empty() && b.empty();
        return registro.Confronta(a, b) < 0;
    });
    // The rows are gone through again for each class, so within a group they keep the order of the
    // list.
    for (const Testo& classe : classi) {
        DocumentoElenco::Gruppo gruppo;
        gruppo.titolo = classe.empty() ? "Senza classe" : "Classe " + Utf8Da1252(classe);
        for (const RigaPrestito& riga : righe)
            if (ClasseDi(riga) == classe)
                gruppo.righe.push_back(RigaStampata(riga));
        documento.gruppi.push_back(std::move(gruppo));
    }
    return documento;
}

void ComandiPrestiti::StampaElenco(const RegistroPrestiti& registro, bool perClasse, Data oggi)
{
    // No choice, or fewer than one copy, ends the command without a message.
    const std::optional<std::int16_t> copie = CopieScelte(m_servizi);
    if (!copie || *copie < 1)
        return;
    if (!m_servizi.StampaElenco(ComponiElenco(registro, perClasse, oggi), *copie))
        m_servizi.MostraMessaggio("Impossibile stampare l'elenco", IconaErrore, PulsanteOk,
                                  "Errore");
}

void ComandiPrestiti::EsportaCatalogo()
{
    // Record numbers start at 1. The lambda runs inside Esporta, so the records are read after the
    // dialog has closed.
    Esporta("Catalogo.csv", [this] {
        const Schedario& schedario = m_form.schedario();
        std::vector<std::vector<Testo>> righe;
        for (std::int16_t i = 1; i <= schedario.NumeroRecord(); ++i) {
            const Scheda scheda = schedario.Record(i);
            righe.emplace_back(scheda.begin(), scheda.end());
        }
        return ComponiCSV({NomiCampi.begin(), NomiCampi.end()}, righe);
    });
}

void ComandiPrestiti::EsportaElenco(const RegistroPrestiti& registro)
{
    // The return date goes out as the row holds it, without the "(in ritardo)" that the printed
    // list adds.
    Esporta("Prestiti.csv", [&registro] {
        std::vector<std::vector<Testo>> righe;
        for (const RigaPrestito& riga : registro.Righe())
            righe.emplace_back(riga.testi.begin(), riga.testi.end());
        return ComponiCSV(Colonne(), righe);
    });
}

// The dialog makes the chosen folder the working one, where Salva writes:
// the data file's folder comes back whatever the outcome.
void ComandiPrestiti::Esporta(const std::string& nome, const std::function<std::string()>& componi)
{
    // Taken before the dialog can change the working folder, so that Rientra has the old one to go
    // back to.
    const CartellaAperta lavoro = CartellaAperta::DiLavoro();
    std::string cartella;
    // When the working folder can't be told, the dialog starts from the home folder.
    if (CartellaDiLavoro(cartella) != NessunErrore)
        cartella = CartellaCasa();
    const CommonDialog& dialogo = m_servizi.CommonDialog1();
    CodiceErrore codice = ScegliConEstensione(
        m_servizi, {.salva = true,
                    .estensione = ".csv",
                    .nome = nome,
                    .prima = [&cartella] { return cartella; },
                    .dopo =
                        [&](CodiceErrore esito) {
                            // Only a withdrawn search permission fails it, which nothing
                            // here mends; Salva asks before writing over a file it did
                            // not read.
                            std::ignore = lavoro.Rientra();
                            // A refused name's folder is where the dialog opens again.
                            const auto barra = dialogo.FileName.rfind('/');
                            // The slash is kept: "/casa/Elenco.txt" gives "/casa/". A path without
                            // one leaves the folder as it was.
                            if (esito == NessunErrore && barra != std::string::npos)
                                cartella = dialogo.FileName.substr(0, barra + 1);
                        },
                    // Never the catalogue's own file, nor any other that is not a
                    // table, also where a link named as a table leads to it: the write
                    // follows it.
                    .accetta =
                        [](const std::string& percorso) {
                            // Both the chosen name and the path it finally leads to must pass:
                            // "Elenco.csv" linked to "Note.txt" is refused.
                            return HaEstensione(percorso, ".csv") &&
                                   HaEstensione(PercorsoFinale(percorso), ".csv");
                        }});
    if (codice == ErrAnnullato)
        return;
    // An error other than cancelling skips both the question and the write, and reaches
    // SegnalaErrore unchanged.
    const std::string percorso = dialogo.FileName;
    if (codice == NessunErrore && EsisteVoce(percorso) &&
        m_servizi.MostraMessaggio("Sovrascrivere il file già esistente?", IconaDomanda,
                                  PulsantiSiNo, "Esporta") != RispostaSi)
        return;
    // The text is composed only here, so a cancelled or refused export costs no pass over the
    // records.
    if (codice == NessunErrore)
        codice = ScriviFileEsportato(percorso, componi());
    ComandiFile::SegnalaErrore(m_servizi, codice, ErrSalvataggio);
}

} // namespace brenvalo
