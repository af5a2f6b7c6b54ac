// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/comandi/ServiziFinti.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace brenvalo {

namespace {

// Plays the services and dialogs from a script. Each call first appends its text to Chiamate, then
// the ones that need an answer take it from the front of their queue through Prossimo, so the
// exception for an empty queue can quote the call. File and printer dialogs share the Esito type
// but have separate queues, filled by the Scegli, Annulla and Fallisci methods. Printing and the
// other plain calls use no queue: they log, and their results come from the failure settings.
const char* NomeIcona(Icona icona)
{
    switch (icona) {
    case IconaErrore:
        return "IconaErrore";
    case IconaDomanda:
        return "IconaDomanda";
    case IconaAvviso:
        return "IconaAvviso";
    case IconaInformazione:
        return "IconaInformazione";
    }
    // Reached only by a value that matches no case above; it still gives a readable log entry.
    return "?";
}

const char* NomePulsanti(Pulsanti pulsanti)
{
    switch (pulsanti) {
    case PulsanteOk:
        return "PulsanteOk";
    case PulsantiSiNo:
        return "PulsantiSiNo";
    case PulsantiSiNoAnnulla:
        return "PulsantiSiNoAnnulla";
    case PulsantiSiNoPredefinitoNo:
        return "PulsantiSiNoPredefinitoNo";
    case PulsantiSiNoChiudiAnnulla:
        return "PulsantiSiNoChiudiAnnulla";
    }
    return "?";
}

// The next scripted answer for chiamata; an empty queue fails the test.
template <typename T> T Prossimo(std::deque<T>& coda, const std::string& chiamata)
{
    if (coda.empty())
        throw std::logic_error("ServiziFinti: no scripted answer for " + chiamata);
    // Moved out before pop_front, which destroys the element, and returned by value.
    T risposta = std::move(coda.front());
    coda.pop_front();
    return risposta;
}

} // namespace

// Repeats the layout MostraMessaggio logs, quotes and separators included: a change to either
// needs the same change in the other.
std::string ModificatoAltrove(const std::string& nome)
{
    return "MostraMessaggio(\"Il file " + nome +
           " è stato modificato da un altro programma dopo l'ultima lettura. Vuoi "
           "sovrascriverlo?\", IconaDomanda, PulsantiSiNoPredefinitoNo, \"Salva\")";
}

std::string DomandaScarto(const std::string& titolo)
{
    return R"(MostraMessaggio("Il nuovo record non è stato inserito. Vuoi scartarlo?", )"
           "IconaDomanda, PulsantiSiNoPredefinitoNo, \"" +
           titolo + "\")";
}

void ServiziFinti::ScegliFile(const std::string& percorso)
{
    m_file.push_back({NessunErrore, percorso, 0});
}

void ServiziFinti::ScegliFileSenzaCartella(const std::string& percorso)
{
    m_file.push_back({NessunErrore, percorso, 0, false});
}

void ServiziFinti::AnnullaDialogo()
{
    m_file.push_back({ErrAnnullato, {}, 0});
}

// codice must not be NessunErrore: MostraFile would take that as a confirmation, find no '/' in
// the empty path and throw.
void ServiziFinti::FallisciDialogo(CodiceErrore codice)
{
    m_file.push_back({codice, {}, 0});
}

void ServiziFinti::ScegliCopie(int copie)
{
    m_stampante.push_back({NessunErrore, {}, copie});
}

void ServiziFinti::AnnullaStampante()
{
    m_stampante.push_back({ErrAnnullato, {}, 0});
}

void ServiziFinti::FallisciStampante(CodiceErrore codice)
{
    m_stampante.push_back({codice, {}, 0});
}

// Two answers left in Risposte and one in Testi give "2 message answer(s); 1 input text(s); ".
std::string ServiziFinti::RisposteAvanzate() const
{
    std::string avanzate;
    if (!Risposte.empty())
        avanzate += std::to_string(Risposte.size()) + " message answer(s); ";
    if (!Testi.empty())
        avanzate += std::to_string(Testi.size()) + " input text(s); ";
    if (!m_file.empty())
        avanzate += std::to_string(m_file.size()) + " file dialog outcome(s); ";
    if (!m_stampante.empty())
        avanzate += std::to_string(m_stampante.size()) + " printer dialog outcome(s); ";
    return avanzate;
}

Risposta ServiziFinti::MostraMessaggio(const TestoUtf8& testo, Icona icona, Pulsanti pulsanti,
                                       const TestoUtf8& titolo)
{
    Chiamate.push_back("MostraMessaggio(\"" + testo.Byte() + "\", " + NomeIcona(icona) + ", " +
                       NomePulsanti(pulsanti) + ", \"" + titolo.Byte() + "\")");
    // Runs before the queue is read, so the hook can still add the answer to this very question.
    if (PrimaDiRispondere)
        PrimaDiRispondere();
    return Prossimo(Risposte, Chiamate.back());
}

Testo ServiziFinti::ChiediTesto(const TestoUtf8& prompt, const TestoUtf8& titolo)
{
    Chiamate.push_back("ChiediTesto(\"" + prompt.Byte() + "\", \"" + titolo.Byte() + "\")");
    return Prossimo(Testi, Chiamate.back());
}

bool ServiziFinti::StampaFinestra()
{
    Chiamate.push_back("StampaFinestra");
    // Counted before the comparison, so the first call is 1. With the setting at 2 the calls
    // return true, false, true; at its default 0 no call matches and they succeed.
    return ++m_stampe != StampaFallisceAllaChiamata;
}

void ServiziFinti::FineStampa()
{
    Chiamate.push_back("FineStampa");
}

bool ServiziFinti::StampaElenco(const DocumentoElenco& documento, int copie)
{
    std::string gruppi;
    // Two groups A and B with 2 and 1 rows are logged as [A:2, B:1].
    for (const auto& gruppo : documento.gruppi)
        gruppi += (gruppi.empty() ? "" : ", ") + gruppo.titolo + ":" +
                  std::to_string(gruppo.righe.size());
    Chiamate.push_back("StampaElenco(\"" + documento.titolo + "\", [" + gruppi + "], " +
                       std::to_string(copie) + ")");
    // Kept even when the call is set to fail, so a test can look at what was sent.
    ElenchiStampati.push_back(documento);
    return !StampaElencoFallisce;
}

void ServiziFinti::SegnaleAcustico()
{
    Chiamate.push_back("SegnaleAcustico");
}

void ServiziFinti::TerminaProgramma()
{
    Chiamate.push_back("TerminaProgramma");
}

CodiceErrore ServiziFinti::ShowOpen()
{
    return MostraFile("ShowOpen");
}

CodiceErrore ServiziFinti::ShowSave()
{
    return MostraFile("ShowSave");
}

CodiceErrore ServiziFinti::MostraFile(const char* nome)
{
    // Logged before the outcome is applied, so the entry shows FileName as the caller left it.
    Chiamate.push_back(std::string(nome) + "(InitDir=" + InitDir + ", FileName=" + FileName +
                       ", DefaultExt=" + DefaultExt + ", Filter=" + Filter +
                       ", CancelError=" + (CancelError ? "1" : "0") + ")");
    const Esito e = Prossimo(m_file, Chiamate.back());
    // Without CancelError a cancel returns the same code as a confirmation; the caller can tell
    // only by FileName, which stays untouched.
    if (e.codice == ErrAnnullato && !CancelError)
        return NessunErrore;
    if (e.codice != NessunErrore)
        return e.codice;

    const auto barra = e.percorso.rfind('/');
    // For "/x" the slash is at 0 and substr would give an empty folder, hence the root by name.
    const std::string cartella = barra == 0 ? "/" : e.percorso.substr(0, barra);
    // A path without '/' throws before chdir is tried. With entraInCartella false the chdir is
    // skipped and the names below are still set.
    if (barra == std::string::npos || (e.entraInCartella && ::chdir(cartella.c_str()) != 0))
        throw std::logic_error("ServiziFinti: cannot enter the folder of " + e.percorso + ": " +
                               std::strerror(errno));
    FileName = e.percorso;
    // "/tmp/a/Libri.Dat" gives the title "Libri.Dat".
    FileTitle = e.percorso.substr(barra + 1);
    return NessunErrore;
}

CodiceErrore ServiziFinti::ShowPrinter()
{
    Chiamate.push_back(std::string("ShowPrinter(CancelError=") + (CancelError ? "1" : "0") + ")");
    const Esito e = Prossimo(m_stampante, Chiamate.back());
    if (e.codice == ErrAnnullato && !CancelError)
        return NessunErrore;
    // Copies changes only on a confirmation; after a cancel or a failure it keeps the caller's
    // value.
    if (e.codice == NessunErrore)
        Copies = e.copie;
    return e.codice;
}

} // namespace brenvalo
