// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafile/CanaleDati.h"

#include "datafile/ChiamateSistema.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace brenvalo {

namespace {

constexpr std::string_view SuffissoTemporaneo = ".tmp";

bool Regolare(int fd)
{
    struct stat st;
    return fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// The content of origine, on disk, into copia, which keeps origine's time
// as a link would: a backup's time is that of the save it holds.
bool CopiaComeSalvato(int origine, int copia)
{
    struct stat st;
    if (fstat(origine, &st) != 0 || !CopiaContenuto(origine, copia))
        return false;
    const timespec tempi[2] = {st.st_atim, st.st_mtim};
    futimens(copia, tempi);
    return fdatasync(copia) == 0;
}

// Whether a new file of ours may be given this owner and group.
bool PossoDare(uid_t proprietario, gid_t gruppo)
{
    const uid_t io = geteuid();
    if (io == 0)
        return true;
    if (proprietario != io)
        return false;
    if (gruppo == getegid())
        return true;
    std::vector<gid_t> gruppi(static_cast<std::size_t>(std::max(getgroups(0, nullptr), 0)));
    gruppi.resize(static_cast<std::size_t>(
        std::max(getgroups(static_cast<int>(gruppi.size()), gruppi.data()), 0)));
    return std::find(gruppi.begin(), gruppi.end(), gruppo) != gruppi.end();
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
    Abbandona(NessunErrore);
    m_cartella.Chiudi();
    m_finale.clear();
    m_nome.clear();
    m_esistente = false;
    m_inPosto = false;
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
    if (!m_temporaneo.empty())
        unlinkat(m_cartella.Fd(), m_temporaneo.c_str(), 0);
    m_temporaneo.clear();
    if (m_bloccata)
        flock(m_cartella.Fd(), LOCK_UN);
    m_bloccata = false;
    return codice;
}

CodiceErrore CanaleDati::ApriInLettura(const std::string& percorso)
{
    if (m_stato != Chiuso)
        return ErrFileGiaAperto;
    // Non-blocking, so that a FIFO given as the data file cannot hang the open.
    Descrittore fd(open(percorso.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd)
        return errno == ENOENT ? CodiceMancante(percorso) : CodiceDaErrno(errno, Fase::Apertura);
    struct stat st;
    if (fstat(fd.Fd(), &st) != 0 || !S_ISREG(st.st_mode))
        return ErrAccessoPercorso;
    m_identita = IdentitaDi(fd.Fd());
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
    const CodiceErrore codice = LeggiParte(m_file.Fd(), dove, quanto, letti);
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
    if (const int e = SeguiCollegamenti(finale))
        return CodiceDaErrno(e, Fase::Apertura);
    const std::string nome = finale.substr(finale.rfind('/') + 1);
    if (nome.empty())
        return ErrAccessoPercorso; // the path names a folder
    Descrittore cartella(open(CartellaDi(finale).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!cartella)
        return errno == ENOENT ? ErrPercorsoNonTrovato : CodiceDaErrno(errno, Fase::Apertura);

    struct stat st;
    const bool esistente = fstatat(cartella.Fd(), nome.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (!esistente && errno != ENOENT)
        return CodiceDaErrno(errno, Fase::Apertura);
    // Only a regular file may be replaced: renaming over a device node, a
    // FIFO or a folder would destroy it.
    if (esistente && !S_ISREG(st.st_mode))
        return ErrAccessoPercorso;
    // The folder's permission would let a rename replace a file that we may
    // not write; such a file is refused as opening it for writing would be.
    if (esistente && faccessat(cartella.Fd(), nome.c_str(), W_OK, AT_EACCESS) != 0)
        return CodiceDaErrno(errno, Fase::Apertura);
    struct stat stCartella;
    if (fstat(cartella.Fd(), &stCartella) != 0)
        return CodiceDaErrno(errno, Fase::Apertura);

    m_finale = finale;
    m_cartella = std::move(cartella);
    m_nome = nome;
    m_esistente = esistente;
    m_opzioni = opzioni;
    const uid_t io = geteuid();
    m_nomeAltrui = esistente && (stCartella.st_mode & S_ISVTX) && io != 0 && st.st_uid != io &&
                   stCartella.st_uid != io;
    if (esistente) {
        m_modo = st.st_mode & 07777;
        m_proprietario = st.st_uid;
        m_gruppo = st.st_gid;
    } else {
        m_modo = 0666;
    }
    if (opzioni.privato)
        m_modo = 0600;
    m_proprietarioAltrui = esistente && !PossoDare(m_proprietario, m_gruppo);
    m_inPosto = esistente && opzioni.inPosto && SoloInPosto();
    m_stato = ApertoInScrittura;
    m_percorso = percorso;
    BloccaCartella();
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
    return faccessat(m_cartella.Fd(), ".", W_OK, AT_EACCESS) != 0 &&
           (errno == EACCES || errno == EPERM);
}

// A file system without locks (some network ones) gets none; a lock held
// beyond the wait, by a save stuck on a dead device, is not waited for
// either. Either way the save goes on, only without removing left-overs,
// which another save might still be using.
void CanaleDati::BloccaCartella()
{
    const auto limite = std::chrono::steady_clock::now() + AttesaCartella;
    for (;;) {
        if (flock(m_cartella.Fd(), LOCK_EX | LOCK_NB) == 0) {
            m_bloccata = true;
            RimuoviAvanzi();
            return;
        }
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > limite)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void CanaleDati::RimuoviAvanzi() const
{
    Descrittore copia(fcntl(m_cartella.Fd(), F_DUPFD_CLOEXEC, 0));
    DIR* voci = copia ? fdopendir(copia.Fd()) : nullptr;
    if (!voci)
        return;
    copia.Rilascia(); // the listing owns it now
    const std::string_view nome = m_opzioni.avanziDellaCartella ? std::string_view() : m_nome;
    while (const dirent* voce = readdir(voci)) {
        if (NomeTemporaneo(voce->d_name, nome))
            unlinkat(m_cartella.Fd(), voce->d_name, 0);
    }
    closedir(voci);
}

std::optional<IdentitaFile> CanaleDati::DestinazioneUguale(std::string_view dati)
{
    if (m_stato != ApertoInScrittura || !m_esistente)
        return std::nullopt;
    const Descrittore attuale(
        openat(m_cartella.Fd(), m_nome.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (!attuale || !StessoContenuto(attuale.Fd(), dati))
        return std::nullopt;
    return IdentitaDi(attuale.Fd());
}

Descrittore CanaleDati::CreaTemporaneo(const std::string& prefisso, mode_t modo,
                                       std::string& nome) const
{
    for (int tentativo = 0; tentativo < 100; ++tentativo) {
        nome = prefisso + "." + SuffissoCasuale() + std::string(SuffissoTemporaneo);
        Descrittore fd(openat(m_cartella.Fd(), nome.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo));
        if (fd || errno != EEXIST)
            return fd;
    }
    return Descrittore();
}

CodiceErrore CanaleDati::PreparaTemporaneo()
{
    std::string nome;
    Descrittore fd = CreaTemporaneo("." + m_nome, m_modo, nome);
    if (!fd)
        return CodiceDaErrno(errno, Fase::Apertura);
    m_temporaneo = nome;
    if (m_esistente)
        DaiAttributi(fd.Fd());
    m_file = std::move(fd);
    return NessunErrore;
}

void CanaleDati::DaiAttributi(int fd) const
{
    // The new file belongs to whom the old one did, where we may give it
    // away; an unprivileged user may still keep the group. Then the mode,
    // which a change of owner may narrow and the umask did.
    if (fchown(fd, m_proprietario, m_gruppo) != 0) {
        // Failing that too, the file is ours, as any new file would be.
        [[maybe_unused]] const int gruppo = fchown(fd, static_cast<uid_t>(-1), m_gruppo);
    }
    fchmod(fd, m_modo);
    // Its ACL and other extended attributes too, which a second account
    // may need to go on saving.
    CopiaAttributiEstesi(m_finale, fd);
}

CodiceErrore CanaleDati::PreparaInPosto()
{
    // The backup goes first, while the target still holds what it keeps.
    m_precedenteMancato = m_opzioni.conservaPrecedente && !ConservaPrecedente();
    // Another hand may have put a FIFO in the target's place since it was
    // looked at: not waiting for a reader (ENXIO without one), it is refused
    // as ApriInScrittura refuses it.
    Descrittore fd(
        openat(m_cartella.Fd(), m_nome.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (!fd)
        return errno == ENXIO ? ErrAccessoPercorso : CodiceDaErrno(errno, Fase::Apertura);
    if (!Regolare(fd.Fd()))
        return ErrAccessoPercorso;
    if (ftruncate(fd.Fd(), 0) != 0)
        return CodiceDaErrno(errno, Fase::Trasferimento);
    m_file = std::move(fd);
    return NessunErrore;
}

CodiceErrore CanaleDati::Scrivi(std::string_view dati)
{
    if (m_stato != ApertoInScrittura)
        return ErrIOPeriferica;
    if (!m_file)
        if (const CodiceErrore codice = m_inPosto ? PreparaInPosto() : PreparaTemporaneo())
            return Abbandona(codice);
    const CodiceErrore codice = ScriviTutto(m_file.Fd(), dati);
    return codice == NessunErrore ? codice : Abbandona(codice);
}

CodiceErrore CanaleDati::ConfermaScrittura(EsitoScrittura& esito)
{
    if (m_stato != ApertoInScrittura)
        return ErrIOPeriferica;
    if (const CodiceErrore codice = Scrivi({}))
        return codice;
    if (fdatasync(m_file.Fd()) != 0)
        return Abbandona(CodiceDaErrno(errno, Fase::Trasferimento));
    esito.versione.identita = IdentitaDi(m_file.Fd());
    // Locked before it takes the target's name, so that the name never
    // stands for an unlocked file.
    if (m_opzioni.blocca) {
        if (flock(m_file.Fd(), LOCK_EX | LOCK_NB) != 0)
            return Abbandona(CodiceDaErrno(errno, Fase::Trasferimento));
        esito.blocco = Descrittore(fcntl(m_file.Fd(), F_DUPFD_CLOEXEC, 0));
        if (!esito.blocco)
            return Abbandona(CodiceDaErrno(errno, Fase::Trasferimento));
    }
    // Some file systems report a failed write only here.
    if (close(m_file.Rilascia()) != 0)
        return Abbandona(CodiceDaErrno(errno, Fase::Trasferimento));
    if (m_inPosto) {
        if (m_precedenteMancato)
            SegnalaPrecedente(esito);
        Chiudi();
        return NessunErrore;
    }

    // The file comes first: a backup that cannot be made is only reported.
    if (m_esistente && m_opzioni.conservaPrecedente && !ConservaPrecedente())
        SegnalaPrecedente(esito);
    if (renameat(m_cartella.Fd(), m_temporaneo.c_str(), m_cartella.Fd(), m_nome.c_str()) != 0)
        return Abbandona(CodiceDaErrno(errno, Fase::Trasferimento));
    m_temporaneo.clear();
    // The rename survives a power cut only once the folder is on disk; a
    // folder that cannot be synced (EINVAL) has nothing to flush.
    if (fsync(m_cartella.Fd()) != 0 && errno != EINVAL)
        return Abbandona(CodiceDaErrno(errno, Fase::Trasferimento));
    Chiudi();
    return NessunErrore;
}

// The file about to be replaced becomes the backup under a temporary name
// first, a hard link or, where the file system has none, a copy; a rename
// then puts it over the old backup, which stays until that moment.
bool CanaleDati::ConservaPrecedente() const
{
    const std::string precedente = NomePrecedente(m_nome);
    const int cartella = m_cartella.Fd();
    // A backup of ours beside another user's file would be one its owner
    // could not update, nor, in a sticky folder, remove: the owner's own
    // backup is rewritten instead, and there none is made where there is
    // none.
    if (m_proprietarioAltrui && RiscriviPrecedente(precedente))
        return true;
    if (m_nomeAltrui)
        return false;
    std::string provvisorio;
    bool collegato = false;
    // A link would be cut short with the file it names by a rewrite in place.
    for (int tentativo = 0; tentativo < 100 && !collegato && !m_inPosto; ++tentativo) {
        provvisorio = "." + precedente + "." + SuffissoCasuale() + std::string(SuffissoTemporaneo);
        if (linkat(cartella, m_nome.c_str(), cartella, provvisorio.c_str(), 0) == 0)
            collegato = true;
        else if (errno != EEXIST)
            break;
    }
    if (!collegato) {
        // Not waiting for a writer, should it be a FIFO now.
        const Descrittore origine(
            openat(cartella, m_nome.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
        Descrittore copia = origine && Regolare(origine.Fd())
                                ? CreaTemporaneo("." + precedente, m_modo, provvisorio)
                                : Descrittore();
        if (!copia)
            return false;
        DaiAttributi(copia.Fd());
        // One of ours beside another's file only where it has the file's
        // group and that group reads: else its owner could not read it, nor
        // restore it (an ACL's entry for her stays with the old file's owner).
        struct stat stCopia;
        const bool leggibile =
            !m_proprietarioAltrui || (fstat(copia.Fd(), &stCopia) == 0 &&
                                      stCopia.st_gid == m_gruppo && (stCopia.st_mode & S_IRGRP));
        const bool copiata =
            leggibile && CopiaComeSalvato(origine.Fd(), copia.Fd()) && close(copia.Rilascia()) == 0;
        if (!copiata) {
            unlinkat(cartella, provvisorio.c_str(), 0);
            return false;
        }
    }
    const bool rinominato =
        renameat(cartella, provvisorio.c_str(), cartella, precedente.c_str()) == 0;
    // Also after a rename that succeeded: when the backup already was a link
    // to the file (a save killed right after making it), the rename does
    // nothing and leaves both names.
    unlinkat(cartella, provvisorio.c_str(), 0);
    return rinominato;
}

void CanaleDati::SegnalaPrecedente(EsitoScrittura& esito) const
{
    esito.copiaNonAggiornata = NomePrecedente(m_nome);
    struct stat st;
    if (fstatat(m_cartella.Fd(), esito.copiaNonAggiornata.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(st.st_mode))
        esito.copiaDel = st.st_mtim.tv_sec;
}

// Written in place, so that it stays the owner's; with the room for the
// file taken first, so that a full disk leaves it whole, not cut short.
bool CanaleDati::RiscriviPrecedente(const std::string& precedente) const
{
    const int cartella = m_cartella.Fd();
    const Descrittore copia(
        openat(cartella, precedente.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    // Not waiting for a writer, should the file be a FIFO now.
    const Descrittore origine(
        openat(cartella, m_nome.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    struct stat stCopia, stOrigine;
    // The owner's, and not the file itself under a second name.
    if (!copia || !origine || fstat(copia.Fd(), &stCopia) != 0 ||
        fstat(origine.Fd(), &stOrigine) != 0 || !S_ISREG(stCopia.st_mode) ||
        !S_ISREG(stOrigine.st_mode) || stCopia.st_uid != m_proprietario ||
        stCopia.st_ino == stOrigine.st_ino)
        return false;
    if (fallocate(copia.Fd(), FALLOC_FL_KEEP_SIZE, 0, stOrigine.st_size) != 0 &&
        errno != EOPNOTSUPP)
        return false;
    return ftruncate(copia.Fd(), 0) == 0 && CopiaComeSalvato(origine.Fd(), copia.Fd());
}

} // namespace brenvalo
