// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "comandi/ComandiFile.h"

#include "comandi/NuovoRecord.h"
#include "comandi/SceltaFile.h"
#include "datafile/Cartelle.h"
#include "datafile/FormatoDati.h"

#include <tuple>

namespace brenvalo {

ComandiFile::ComandiFile(ModelloForm1& form, CanaleDati& canale, Servizi& servizi,
                         Recupero* recupero)
    : m_form(form), m_canale(canale), m_servizi(servizi), m_recupero(recupero)
{
    RicordaDestinazione({}, false);
}

CodiceErrore ComandiFile::AvvioForm1()
{
    m_form.schedario().Svuota();
    m_form.NomeFile = "Brenvalo.Dat";
    m_form.Modificato = false;
    return CaricamentoIniziale();
}

CodiceErrore ComandiFile::CaricamentoIniziale()
{
    EsitoLettura lettura;
    CodiceErrore codice = CartellaDiLavoro(m_form.Percorso);
    if (codice == NessunErrore) {
        m_form.Percorso += m_form.NomeFile;
        codice = SenzaPerdita(
            LeggiFileDati(m_canale, m_form.Percorso, m_form.schedario(), &lettura), lettura);
    }
    RicordaLettura(codice, lettura);
    // No data file yet is an ordinary first start. Any other failure leaves
    // the channel open, as the next command will find it.
    return codice == ErrFileNonTrovato ? NessunErrore : codice;
}

void ComandiFile::SegnalaCaricamentoFallito(CodiceErrore codice)
{
    SegnalaErrore(m_servizi, codice, ErrCaricamento);
}

void ComandiFile::Apri()
{
    if (!ScartaNuovoRecord(m_form, m_servizi, "Apri"))
        return;
    if (!SalvaSeCambiato("Vuoi salvare prima di aprire un altro catalogo?", "Apri"))
        return;
    CodiceErrore codice = ScegliFile(false);
    EsitoLettura lettura;
    if (codice == NessunErrore)
        codice = SenzaPerdita(
            LeggiFileDati(m_canale, m_form.Percorso, m_form.schedario(), &lettura), lettura);
    // A read that stopped part-way has put part of the new file in the store.
    const bool letto = codice == NessunErrore || lettura.schedarioToccato;
    if (letto)
        RicordaLettura(codice, lettura);
    else
        RipristinaDestinazione();
    FineComandoFile(codice, ErrCaricamento);
    if (letto)
        OffriRecupero();
}

bool ComandiFile::Salva()
{
    CodiceErrore codice = CartellaDiLavoro(m_form.Percorso);
    if (codice == NessunErrore) {
        m_form.Percorso += m_form.NomeFile;
        // A channel that the start-up load left open fails the write with
        // its own message: nothing is asked before that.
        const bool chiedi = m_canale.StatoCanale() == CanaleDati::Chiuso;
        // Another program's save between the question and the write is
        // found under the folder lock, and asked about in turn.
        for (;;) {
            VersioneFile attesa;
            if (chiedi && !ConfermaSovrascrittura(attesa)) {
                FineComandoFile(ErrAnnullato, ErrSalvataggio);
                return false;
            }
            codice = ScriviDestinazione(chiedi ? std::optional(attesa) : std::nullopt);
            if (codice != ErrFileModificato)
                break;
            m_canale.Chiudi();
        }
    }
    FineComandoFile(codice, ErrSalvataggio);
    return codice == NessunErrore;
}

void ComandiFile::SalvaConNome()
{
    CodiceErrore codice = ScegliFile(true);
    bool scrivi = codice == NessunErrore;
    // Anything there counts, be it a folder, a link or a dot-file: the
    // question must never be skipped for a file that is there.
    if (scrivi && EsisteVoce(m_form.Percorso))
        scrivi = m_servizi.MostraMessaggio("Sovrascrivere il file già esistente?", IconaDomanda,
                                           PulsantiSiNo, "Salva") == RispostaSi;
    if (scrivi)
        codice = ScriviDestinazione();
    if (!scrivi || codice != NessunErrore)
        RipristinaDestinazione();
    FineComandoFile(codice, ErrSalvataggio);
}

bool ComandiFile::ConfermaSovrascrittura(VersioneFile& attuale)
{
    const auto& letta = m_destinazione.versione;
    // Read only where a digest read or written before can tell.
    const VersioneFile sconosciuta;
    attuale = VersioneDi(m_form.Percorso, letta ? &*letta : &sconosciuta);
    if (!attuale.identita)
        return true; // nothing there to lose
    // A file not read to its end has no digest: its own question tells
    // what is at stake, also when other metadata moved.
    const bool altrui =
        !letta || ((letta->impronta || !m_destinazione.incompleta) && Cambiata(*letta, attuale));
    std::string domanda;
    if (altrui)
        domanda = "Il file " + m_form.NomeFile +
                  " è stato modificato da un altro programma dopo l'ultima lettura. "
                  "Vuoi sovrascriverlo?";
    else if (m_destinazione.incompleta)
        domanda = "Il file " + m_form.NomeFile +
                  " non è stato letto per intero: salvando, i dati che non è stato possibile "
                  "leggere andranno persi. Vuoi sovrascriverlo?";
    else
        return true;
    return m_servizi.MostraMessaggio(TestoUtf8(domanda), IconaDomanda, PulsantiSiNoPredefinitoNo,
                                     "Salva") == RispostaSi;
}

CodiceErrore ComandiFile::ScriviDestinazione(std::optional<VersioneFile> attesa)
{
    const std::string& percorso = m_form.Percorso;
    const bool destinazione = percorso == PercorsoDestinazione();
    // Rewriting the file in place, the catalogue is in the recovery copy
    // first, on disk, so that a kill in the middle loses nothing; without
    // one the file is not touched.
    bool copiaFatta = false;
    const auto primaInPosto = [&]() -> CodiceErrore {
        if (!m_recupero || m_recupero->Cartella().empty() ||
            ScriviRecupero(percorso, true, false) != NessunErrore)
            return ErrSalvataggio;
        copiaFatta = true;
        return NessunErrore;
    };
    // Over a file our own rewrite cut short, the backup holds the save
    // before it, which the cut file must not replace.
    const bool tagliato = destinazione && m_destinazione.tagliato;
    EsitoScrittura scrittura;
    const CodiceErrore codice =
        ScriviFileDati(m_canale, percorso, m_form.schedario(), &scrittura, primaInPosto,
                       {.conservaPrecedente = !tagliato, .attesa = attesa});
    if (codice != NessunErrore) {
        // A rewrite cut short: the file is ours, no other program's to ask
        // about, and no longer holds the catalogue, so the copy must stay.
        if (copiaFatta && destinazione && m_canale.Tagliato()) {
            m_destinazione.versione = VersioneDi(percorso);
            m_destinazione.catalogo = m_destinazione.versione->impronta.value_or(Impronta{});
            m_destinazione.tagliato = true;
        } else if (copiaFatta && !m_canale.Tagliato()) {
            // Not begun after all (no room, another program's save): the
            // copy must not pass at the next start for a rewrite of ours,
            // which would take the file for our own and ask nothing.
            std::ignore = ScriviRecupero(percorso, false, false);
        }
        return codice;
    }
    m_form.Modificato = false;
    RicordaDestinazione(scrittura.versione, false, scrittura.versione.impronta);
    // The changes are in a file now: this run keeps no copy, whatever file
    // it was for.
    if (m_recupero)
        m_recupero->Rimuovi();
    // An older backup left there must not pass for the latest.
    if (!scrittura.copiaNonAggiornata.empty())
        m_servizi.MostraMessaggio(
            TestoUtf8("Salvataggio eseguito, ma non è stato possibile aggiornare la copia di "
                      "sicurezza " +
                      scrittura.copiaNonAggiornata +
                      (scrittura.copiaDel
                           ? ": contiene ancora il catalogo " + DataEOra(*scrittura.copiaDel) +
                                 ", non quello di prima di questo salvataggio."
                           : std::string())),
            IconaAvviso, PulsanteOk, "Salva");
    return NessunErrore;
}

bool ComandiFile::SalvaSeRichiesto(const TestoUtf8& domanda, const TestoUtf8& titolo)
{
    if (!m_form.Modificato)
        return true;
    // The question may be the program's last moment: the changes are kept first.
    AggiornaRecupero();
    switch (m_servizi.MostraMessaggio(domanda, IconaDomanda, PulsantiSiNoAnnulla, titolo)) {
    case RispostaSi:
        return Salva();
    case RispostaNo:
        // Over a file our own rewrite cut short, the copy stays for the next
        // start: No drops the changes, never the catalogue the file lost.
        if (m_recupero && m_destinazione.tagliato)
            m_recupero->Lascia();
        else if (m_recupero)
            m_recupero->Rimuovi();
        return true;
    default:
        return false;
    }
}

bool ComandiFile::SalvaSeCambiato(const TestoUtf8& domanda, const TestoUtf8& titolo)
{
    if (m_form.Modificato && NienteDaSalvare(ComponiDati(m_form.schedario()))) {
        if (m_recupero)
            m_recupero->Rimuovi();
        return true;
    }
    return SalvaSeRichiesto(domanda, titolo);
}

std::optional<std::string> ComandiFile::MessaggioErrore(CodiceErrore codice)
{
    switch (codice) {
    case ErrFileGiaAperto:
        return "File già aperto";
    case ErrIOPeriferica:
        return "Errore I/O periferica";
    case ErrDiscoPieno:
        return "Disco pieno";
    case ErrDiscoNonPronto:
    case ErrDispositivoNonPronto:
        return "Disco non pronto";
    case ErrPercorsoNonTrovato:
        return "Impossibile trovare il percorso";
    case ErrFormatoNonValido:
        return "Formato del file non valido";
    case ErrAccessoDati:
        return "Errore di accesso ai dati";
    case ErrSalvataggio:
        return "Errore di salvataggio su file";
    case ErrCaricamento:
        return "Errore di caricamento del file";
    case ErrFileInUso:
        return "Errore di salvataggio su file: il file è aperto in un altro programma";
    default:
        return std::nullopt;
    }
}

void ComandiFile::SegnalaErrore(Servizi& servizi, CodiceErrore codice, CodiceErrore generale)
{
    if (codice == NessunErrore || codice == ErrAnnullato)
        return;
    auto messaggio = MessaggioErrore(codice);
    if (!messaggio)
        messaggio = MessaggioErrore(generale);
    if (messaggio)
        servizi.MostraMessaggio(TestoUtf8(*messaggio), IconaErrore, PulsanteOk, "Errore");
}

void ComandiFile::FineComandoFile(CodiceErrore codice, CodiceErrore generale)
{
    SegnalaErrore(m_servizi, codice, generale);
    m_canale.Chiudi();
}

CodiceErrore ComandiFile::ScegliFile(bool salva)
{
    const CommonDialog& dialogo = m_servizi.CommonDialog1();
    return ScegliConEstensione(
        m_servizi,
        {.salva = salva,
         .estensione = ".dat",
         .nome = m_form.NomeFile,
         .prima =
             [this] {
                 m_form.ImpostaVista(VistaNascosta);
                 // A folder that has gone (a USB stick pulled out) must not
                 // leave the catalogue without a way to be saved elsewhere.
                 if (CartellaDiLavoro(m_form.Percorso) != NessunErrore)
                     m_form.Percorso = CartellaRipiego();
                 return m_form.Percorso;
             },
         // A refused name too: the dialog has made its folder the working
         // one, and NomeFile must name a file there.
         .dopo =
             [this, &dialogo](CodiceErrore esito) {
                 if (esito != NessunErrore)
                     return;
                 m_form.Percorso = dialogo.FileName;
                 m_form.NomeFile = dialogo.FileTitle;
             },
         .accetta = [](const std::string& percorso) { return HaEstensione(percorso, ".dat"); }});
}

// The target's folder when one of that name is there again, else the home
// folder, else the root.
std::string ComandiFile::CartellaRipiego() const
{
    const std::string& ultima = m_destinazione.percorsoCartella;
    if (!ultima.empty() && EsisteCartella(ultima))
        return ultima;
    const std::string casa = CartellaCasa();
    return casa.empty() ? "/" : casa;
}

CodiceErrore ComandiFile::SenzaPerdita(CodiceErrore codice, const EsitoLettura& lettura)
{
    if (codice != ErrInputOltreFine || !lettura.schedarioToccato || lettura.perdita)
        return codice;
    m_canale.Chiudi();
    return NessunErrore;
}

// A file that was there but could not be opened is one nothing was read of.
void ComandiFile::RicordaLettura(CodiceErrore codice, const EsitoLettura& lettura)
{
    VersioneFile versione = lettura.versione;
    bool incompleta = codice != NessunErrore && lettura.perdita;
    if (codice != NessunErrore && !versione.identita) {
        versione.identita = IdentitaDi(m_form.Percorso);
        incompleta = versione.identita.has_value();
    }
    // The file's bytes are the catalogue's, as the writer lays it out, for
    // a file this program saved: no need to lay it out again.
    RicordaDestinazione(versione, incompleta,
                        lettura.comeScritto ? versione.impronta : std::nullopt);
}

void ComandiFile::RicordaDestinazione(const VersioneFile& versione, bool incompleta,
                                      std::optional<Impronta> catalogo)
{
    if (CartellaAperta cartella = CartellaAperta::DiLavoro())
        m_destinazione.cartella = std::move(cartella);
    std::string percorso;
    if (CartellaDiLavoro(percorso) == NessunErrore)
        m_destinazione.percorsoCartella = percorso;
    m_destinazione.nome = m_form.NomeFile;
    m_destinazione.versione = versione;
    m_destinazione.incompleta = incompleta;
    m_destinazione.tagliato = false;
    m_destinazione.catalogo = catalogo ? *catalogo : ImprontaDi(ComponiDati(m_form.schedario()));
}

void ComandiFile::RipristinaDestinazione()
{
    // Going back fails only when the folder's search permission was
    // withdrawn meanwhile: better then the pair the dialog chose than a name
    // from one file joined to the folder of another.
    if (m_destinazione.cartella && m_destinazione.cartella.Rientra() != NessunErrore)
        return;
    m_form.NomeFile = m_destinazione.nome;
}

std::string ComandiFile::PercorsoDestinazione() const
{
    const std::string& cartella = m_destinazione.percorsoCartella;
    return cartella.empty() ? std::string() : cartella + m_destinazione.nome;
}

} // namespace brenvalo
