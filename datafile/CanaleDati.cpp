// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafile/CanaleDati.h"

#include "datafile/ChiamateSistema.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <tuple>

namespace brenvalo {

using sistema::Guasto;

namespace {

constexpr std::string_view SuffissoTemporaneo = ".tmp";

bool Regolare(const Descrittore& file)
{
    sistema::Informazioni info;
    return sistema::InformazioniDi(file, info) == Guasto::Nessuno &&
           info.tipo == sistema::Tipo::File;
}

// The content of origine, on disk, into copia, which keeps origine's time
// as a link would: a backup's time is that of the save it holds.
bool CopiaComeSalvato(const Descrittore& origine, const Descrittore& copia)
{
    return CopiaContenuto(origine, copia) == Guasto::Nessuno &&
           sistema::CopiaTempi(origine, copia) == Guasto::Nessuno;
}

} // namespace

std::string CanaleDati::NomePrecedente(std::string_view nome)
{
    return std::string(nome) + "~";
}

// "." + nome, then ".XXXXXX" for the new content or "~.XXXXXX" for the new
// backup, then ".tmp"; ".nome.tmp" alone is what earlier versions left.
bool CanaleDati::NomeTemporaneo(std::string_view voce, std::string_view nome)
{
    if (!voce.starts_with('.') || !voce.ends_with(SuffissoTemporaneo))
        return false;
    voce.remove_prefix(1);
    voce.remove_suffix(SuffissoTemporaneo.size());
    const auto casuale = [](std::string_view resto) {
        return resto.size() == 7 && resto.front() == '.' && SoloLettereECifre(resto.substr(1));
    };
    if (nome.empty())
        return voce.size() > 7 && casuale(voce.substr(voce.size() - 7));
    if (!voce.starts_with(nome))
        return false;
    voce.remove_prefix(nome.size());
    if (voce.starts_with('~'))
        voce.remove_prefix(1);
    return voce.empty() || casuale(voce);
}

void CanaleDati::Chiudi()
{
    std::ignore = Abbandona(NessunErrore); // gives back the code it is given
    m_cartella = {};
    m_finale.clear();
    m_nome.clear();
    m_esistente = false;
    m_inPosto = false;
    m_tagliato = false;
    m_precedenteMancato = false;
    m_identita.reset();
    m_calcolo.reset();
    m_lettoTutto = false;
    m_percorso.clear();
    m_stato = Chiuso;
}

CodiceErrore CanaleDati::Abbandona(CodiceErrore codice)
{
    m_file.Chiudi();
    // One left behind is swept by the next save (RimuoviAvanzi).
    if (!m_temporaneo.empty())
        std::ignore = sistema::Elimina(m_cartella, m_temporaneo);
    m_temporaneo.clear();
    if (m_bloccata)
        sistema::SbloccaCartella(m_cartella);
    m_bloccata = false;
    return codice;
}

CodiceErrore CanaleDati::ApriInLettura(const std::string& percorso)
{
    if (m_stato != Chiuso)
        return ErrFileGiaAperto;
    Descrittore fd;
    if (const Guasto guasto = sistema::ApriInLettura(percorso, true, fd); guasto != Guasto::Nessuno)
        return guasto == Guasto::Mancante ? CodiceMancante(percorso)
                                          : CodiceDa(guasto, Fase::Apertura);
    sistema::Informazioni info;
    if (sistema::InformazioniDi(fd, info) != Guasto::Nessuno || info.tipo != sistema::Tipo::File)
        return ErrAccessoPercorso;
    m_identita = info.identita;
    m_calcolo.emplace();
    m_file = std::move(fd);
    m_stato = ApertoInLettura;
    m_percorso = percorso;
    return NessunErrore;
}

CodiceErrore CanaleDati::Leggi(char* dove, std::size_t quanto, std::size_t& letti)
{
    letti = 0;
    if (m_stato != ApertoInLettura)
        return ErrAccessoPercorso;
    const CodiceErrore codice = LeggiParte(m_file, dove, quanto, letti);
    if (codice == NessunErrore) {
        m_calcolo->Aggiungi(std::string_view(dove, letti));
        m_lettoTutto = letti == 0 && quanto > 0;
    }
    return codice;
}

std::optional<Impronta> CanaleDati::ImprontaLetta() const
{
    if (m_stato != ApertoInLettura || !m_lettoTutto)
        return std::nullopt;
    return m_calcolo->Risultato();
}

CodiceErrore CanaleDati::ApriInScrittura(const std::string& percorso, OpzioniScrittura opzioni)
{
    if (m_stato != Chiuso)
        return ErrFileGiaAperto;

    std::string finale = percorso;
    if (const Guasto guasto = sistema::PercorsoFinale(finale); guasto != Guasto::Nessuno)
        return CodiceDa(guasto, Fase::Apertura);
    const std::string nome = NomeDi(finale);
    if (nome.empty())
        return ErrAccessoPercorso; // the path names a folder
    if (const Guasto guasto = sistema::ApriCartella(CartellaDi(finale), m_cartella);
        guasto != Guasto::Nessuno) {
        Chiudi();
        return guasto == Guasto::Mancante ? ErrPercorsoNonTrovato
                                          : CodiceDa(guasto, Fase::Apertura);
    }
    m_nome = nome;
    m_opzioni = opzioni;
    // The lock first: what the target is, is looked at while no other save
    // of this folder can replace it.
    BloccaCartella();
    const auto fallita = [this](CodiceErrore codice) {
        Chiudi();
        return codice;
    };

    sistema::Informazioni info;
    const Guasto stato = sistema::InformazioniDi(m_cartella, nome, info);
    const bool esistente = stato == Guasto::Nessuno;
    if (!esistente && stato != Guasto::Mancante)
        return fallita(CodiceDa(stato, Fase::Apertura));
    // Only a regular file may be replaced: renaming over a device node, a
    // FIFO or a folder would destroy it.
    if (esistente && info.tipo != sistema::Tipo::File)
        return fallita(ErrAccessoPercorso);
    // The folder's permission would let a rename replace a file that we may
    // not write; such a file is refused as opening it for writing would be.
    if (esistente)
        if (const Guasto guasto = sistema::Scrivibile(m_cartella, nome); guasto != Guasto::Nessuno)
            return fallita(CodiceDa(guasto, Fase::Apertura));

    m_finale = finale;
    m_esistente = esistente;
    m_nomeAltrui = esistente && sistema::NomeAltrui(m_cartella, info);
    m_permessi = esistente ? info.permessi : sistema::Permessi{};
    if (m_opzioni.privato)
        m_permessi.modo = 0600;
    m_proprietarioAltrui = esistente && !sistema::PossoDare(m_permessi);
    m_inPosto = esistente && m_opzioni.inPosto && SoloInPosto();
    m_stato = ApertoInScrittura;
    m_percorso = percorso;
    return NessunErrore;
}

// Only a privileged user may replace a name in a folder that cannot be
// written, or another user's name in a sticky one. A file replaced by a
// save that cannot give it the old owner and group would become the
// saver's, its owner left to whatever the mode and ACL grant others.
bool CanaleDati::SoloInPosto() const
{
    if (m_nomeAltrui || m_proprietarioAltrui)
        return true;
    return sistema::Scrivibile(m_cartella, ".") == Guasto::Negato;
}

// A file system without locks (some network ones) gets none; a lock held
// beyond the wait, by a save stuck on a dead device, is not waited for
// either. Either way the save goes on, only without removing left-overs,
// which another save might still be using, and its check of the target
// (ComeAtteso) narrows the race with another save without closing it.
void CanaleDati::BloccaCartella()
{
    const auto limite = std::chrono::steady_clock::now() + AttesaCartella;
    for (;;) {
        const Guasto guasto = sistema::BloccaCartella(m_cartella);
        if (guasto == Guasto::Nessuno) {
            m_bloccata = true;
            RimuoviAvanzi();
            return;
        }
        if (guasto != Guasto::Occupato || std::chrono::steady_clock::now() > limite)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void CanaleDati::RimuoviAvanzi() const
{
    const std::string_view nome = m_opzioni.avanziDellaCartella ? std::string_view() : m_nome;
    for (const std::string& voce : sistema::Voci(m_cartella))
        if (NomeTemporaneo(voce, nome))
            std::ignore = sistema::Elimina(m_cartella, voce); // tried again by the next save
}

std::optional<IdentitaFile> CanaleDati::DestinazioneUguale(std::string_view dati)
{
    if (m_stato != ApertoInScrittura || !m_esistente)
        return std::nullopt;
    Descrittore attuale;
    if (sistema::ApriInLettura(m_cartella, m_nome, attuale) != Guasto::Nessuno ||
        !StessoContenuto(attuale, dati))
        return std::nullopt;
    return IdentitaDi(attuale);
}

Descrittore CanaleDati::CreaTemporaneo(const std::string& prefisso, std::string& nome,
                                       Guasto& guasto) const
{
    Descrittore fd;
    for (int tentativo = 0; tentativo < 100; ++tentativo) {
        nome = prefisso + "." + SuffissoCasuale() + std::string(SuffissoTemporaneo);
        guasto = sistema::CreaNuovo(m_cartella, nome, m_permessi, fd);
        if (guasto != Guasto::Esistente)
            return fd;
    }
    return fd;
}

CodiceErrore CanaleDati::PreparaTemporaneo()
{
    std::string nome;
    Guasto guasto = Guasto::Nessuno;
    Descrittore fd = CreaTemporaneo("." + m_nome, nome, guasto);
    if (!fd)
        return CodiceDa(guasto, Fase::Apertura);
    m_temporaneo = nome;
    // The new file is given what the old one had of owner and access.
    if (m_esistente)
        sistema::CopiaSicurezza(fd, m_permessi, m_finale);
    m_file = std::move(fd);
    return NessunErrore;
}

bool CanaleDati::ComeAtteso() const
{
    const auto& attesa = m_opzioni.attesa;
    return !attesa || !Cambiata(*attesa, VersioneDi(m_finale, &*attesa));
}

CodiceErrore CanaleDati::PreparaInPosto(std::size_t dimensione)
{
    if (!ComeAtteso())
        return ErrFileModificato;
    // Another hand may have put a FIFO in the target's place since it was
    // looked at: not waiting for a reader, it is refused as ApriInScrittura
    // refuses it.
    Descrittore fd;
    if (const Guasto guasto = sistema::ApriInScrittura(m_cartella, m_nome, fd);
        guasto != Guasto::Nessuno)
        return CodiceDa(guasto, Fase::Apertura);
    sistema::Informazioni info;
    if (sistema::InformazioniDi(fd, info) != Guasto::Nessuno || info.tipo != sistema::Tipo::File)
        return ErrAccessoPercorso;
    // The room first, the old content still there: a full disk then fails
    // the save with the file whole. What the truncate frees is the old
    // content's, so the new fits after it, save for another program taking
    // the room meanwhile. A file system that cannot reserve is cut and
    // written as before. Never less than the file holds: on Windows a
    // smaller allocation would cut it here.
    const std::int64_t spazio =
        std::max(info.identita.dimensione, static_cast<std::int64_t>(dimensione));
    if (const Guasto guasto = sistema::Riserva(fd, spazio); guasto != Guasto::Nessuno)
        return CodiceDa(guasto, Fase::Trasferimento);
    // The backup once the save can go on, so that a failed one leaves the
    // older save there; before the truncate, while the target still holds
    // what it keeps. The file comes first: one the room left cannot take
    // is only reported.
    m_precedenteMancato = m_opzioni.conservaPrecedente && !ConservaPrecedente();
    if (const Guasto guasto = sistema::Tronca(fd); guasto != Guasto::Nessuno)
        return CodiceDa(guasto, Fase::Trasferimento);
    m_tagliato = true;
    m_file = std::move(fd);
    return NessunErrore;
}

CodiceErrore CanaleDati::Scrivi(std::string_view dati)
{
    if (m_stato != ApertoInScrittura)
        return ErrIOPeriferica;
    if (!m_file)
        if (const CodiceErrore codice =
                m_inPosto ? PreparaInPosto(dati.size()) : PreparaTemporaneo();
            codice != NessunErrore)
            return Abbandona(codice);
    const CodiceErrore codice = ScriviTutto(m_file, dati);
    return codice == NessunErrore ? codice : Abbandona(codice);
}

CodiceErrore CanaleDati::ConfermaScrittura(EsitoScrittura& esito)
{
    if (m_stato != ApertoInScrittura)
        return ErrIOPeriferica;
    if (const CodiceErrore codice = Scrivi({}); codice != NessunErrore)
        return codice;
    if (const Guasto guasto = sistema::Sincronizza(m_file); guasto != Guasto::Nessuno)
        return Abbandona(CodiceDa(guasto, Fase::Trasferimento));
    esito.versione.identita = IdentitaDi(m_file);
    // Locked before it takes the target's name, so that the name never
    // stands for an unlocked file.
    if (m_opzioni.blocca) {
        Guasto guasto = sistema::Blocca(m_file);
        if (guasto == Guasto::Nessuno)
            guasto = sistema::Duplica(m_file, esito.blocco);
        if (guasto != Guasto::Nessuno)
            return Abbandona(CodiceDa(guasto, Fase::Trasferimento));
    }
    // Some file systems report a failed write only here.
    if (const Guasto guasto = sistema::Chiudi(m_file); guasto != Guasto::Nessuno)
        return Abbandona(CodiceDa(guasto, Fase::Trasferimento));
    if (m_inPosto) {
        if (m_precedenteMancato)
            SegnalaPrecedente(esito);
        Chiudi();
        return NessunErrore;
    }

    if (!ComeAtteso())
        return Abbandona(ErrFileModificato);
    // The file comes first: a backup that cannot be made is only reported.
    if (m_esistente && m_opzioni.conservaPrecedente && !ConservaPrecedente())
        SegnalaPrecedente(esito);
    if (const Guasto guasto = sistema::Rinomina(m_cartella, m_temporaneo, m_nome);
        guasto != Guasto::Nessuno)
        return Abbandona(CodiceDa(guasto, Fase::Trasferimento));
    m_temporaneo.clear();
    // The rename survives a power cut only once the folder is on disk.
    if (const Guasto guasto = sistema::SincronizzaCartella(m_cartella); guasto != Guasto::Nessuno)
        return Abbandona(CodiceDa(guasto, Fase::Trasferimento));
    Chiudi();
    return NessunErrore;
}

// The file about to be replaced becomes the backup under a temporary name
// first, a hard link or, where the file system has none, a copy; a rename
// then puts it over the old backup, which stays until that moment.
bool CanaleDati::ConservaPrecedente() const
{
    // A backup of ours beside another user's file would be one its owner
    // could not update, nor, in a sticky folder, remove: the owner's own
    // backup is rewritten instead, and there none is made where there is
    // none.
    if (m_proprietarioAltrui && RiscriviPrecedente(NomePrecedente(m_nome)))
        return true;
    if (m_nomeAltrui)
        return false;
    // A link would be cut short with the file it names by a rewrite in
    // place; a link to a file that another program holds open cannot be
    // renamed on Windows: a copy instead.
    return (!m_inPosto && Conserva(true)) || Conserva(false);
}

bool CanaleDati::Conserva(bool collegamento) const
{
    const std::string precedente = NomePrecedente(m_nome);
    std::string provvisorio;
    bool fatto = false;
    for (int tentativo = 0; tentativo < 100 && collegamento && !fatto; ++tentativo) {
        provvisorio = "." + precedente + "." + SuffissoCasuale() + std::string(SuffissoTemporaneo);
        const Guasto guasto = sistema::Collega(m_cartella, m_nome, provvisorio);
        if (guasto == Guasto::Nessuno)
            fatto = true;
        else if (guasto != Guasto::Esistente)
            return false;
    }
    if (!collegamento) {
        // Not waiting for a writer, should it be a FIFO now.
        Descrittore origine;
        Guasto guasto = sistema::ApriInLettura(m_cartella, m_nome, origine);
        Descrittore copia = guasto == Guasto::Nessuno && Regolare(origine)
                                ? CreaTemporaneo("." + precedente, provvisorio, guasto)
                                : Descrittore();
        if (!copia)
            return false;
        sistema::CopiaSicurezza(copia, m_permessi, m_finale);
        // One of ours beside another's file only where it has the file's
        // group and that group reads: else its owner could not read it, nor
        // restore it (an ACL's entry for her stays with the old file's owner).
        sistema::Informazioni suaCopia;
        const bool leggibile =
            !m_proprietarioAltrui ||
            (sistema::InformazioniDi(copia, suaCopia) == Guasto::Nessuno &&
             suaCopia.permessi.gruppo == m_permessi.gruppo && (suaCopia.permessi.modo & 040));
        fatto = leggibile && CopiaComeSalvato(origine, copia) &&
                sistema::Chiudi(copia) == Guasto::Nessuno;
    }
    const bool rinominato =
        fatto && sistema::Rinomina(m_cartella, provvisorio, precedente) == Guasto::Nessuno;
    // Also after a rename that succeeded: when the backup already was a link
    // to the file (a save killed right after making it), the rename does
    // nothing and leaves both names.
    // One left behind is a temporary name, swept by the next save.
    if (!provvisorio.empty())
        std::ignore = sistema::Elimina(m_cartella, provvisorio);
    return rinominato;
}

void CanaleDati::SegnalaPrecedente(EsitoScrittura& esito) const
{
    esito.copiaNonAggiornata = NomePrecedente(m_nome);
    sistema::Informazioni info;
    if (sistema::InformazioniDi(m_cartella, esito.copiaNonAggiornata, info) == Guasto::Nessuno &&
        info.tipo == sistema::Tipo::File)
        esito.copiaDel = info.identita.secondi;
}

// Written in place, so that it stays the owner's; with the room for the
// file taken first, so that a full disk leaves it whole, not cut short.
bool CanaleDati::RiscriviPrecedente(const std::string& precedente) const
{
    Descrittore copia, origine;
    sistema::Informazioni suaCopia, suoFile;
    // The owner's, and not the file itself under a second name.
    if (sistema::ApriInScrittura(m_cartella, precedente, copia) != Guasto::Nessuno ||
        sistema::ApriInLettura(m_cartella, m_nome, origine) != Guasto::Nessuno ||
        sistema::InformazioniDi(copia, suaCopia) != Guasto::Nessuno ||
        sistema::InformazioniDi(origine, suoFile) != Guasto::Nessuno ||
        suaCopia.tipo != sistema::Tipo::File || suoFile.tipo != sistema::Tipo::File ||
        suaCopia.permessi.proprietario != m_permessi.proprietario ||
        suaCopia.identita.inode == suoFile.identita.inode)
        return false;
    return sistema::Riserva(copia, suoFile.identita.dimensione) == Guasto::Nessuno &&
           sistema::Tronca(copia) == Guasto::Nessuno && CopiaComeSalvato(origine, copia);
}

} // namespace brenvalo
