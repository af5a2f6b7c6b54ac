// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafile/Sistema.h"

#include "datafile/ChiamateSistema.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

namespace brenvalo {

void ChiudiManiglia(Maniglia maniglia) noexcept
{
    ::close(static_cast<int>(maniglia));
}

namespace sistema {

const char Separatore = '/';
const bool SostituisceFileAperti = true;

namespace {

int Fd(const Descrittore& d)
{
    return static_cast<int>(d.Valore());
}

Descrittore DaFd(int fd)
{
    return fd < 0 ? Descrittore() : Descrittore(fd);
}

Guasto DaErrno(int e)
{
    switch (e) {
    case 0:
        return Guasto::Nessuno;
    case ENOENT:
        return Guasto::Mancante;
    case ENOTDIR:
        return Guasto::PercorsoMancante;
    case EEXIST:
        return Guasto::Esistente;
    case EWOULDBLOCK:
        return Guasto::Occupato;
    case EACCES:
    case EPERM:
    case EROFS:
        return Guasto::Negato;
    case EISDIR:
        return Guasto::Cartella;
    case EIO:
        return Guasto::IO;
    case ENOSPC:
    case EDQUOT:
        return Guasto::DiscoPieno;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
        return Guasto::DiscoNonPronto;
    case ENOMEM:
        return Guasto::Memoria;
    case ELOOP:
        return Guasto::TroppiCollegamenti;
    default:
        return Guasto::Altro;
    }
}

Guasto Ultimo()
{
    return DaErrno(errno);
}

Guasto Esito(int risultato)
{
    return risultato == 0 ? Guasto::Nessuno : Ultimo();
}

Guasto Apri(Descrittore& file, int fd)
{
    file = DaFd(fd);
    return file ? Guasto::Nessuno : Ultimo();
}

void DaStat(const struct stat& st, Informazioni& info)
{
    info.tipo = S_ISREG(st.st_mode)   ? Tipo::File
                : S_ISDIR(st.st_mode) ? Tipo::Cartella
                : S_ISLNK(st.st_mode) ? Tipo::Collegamento
                                      : Tipo::Altro;
    info.identita = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                     static_cast<std::int64_t>(st.st_size),
                     static_cast<std::int64_t>(st.st_mtim.tv_sec),
                     static_cast<std::int64_t>(st.st_mtim.tv_nsec)};
    info.permessi = {static_cast<std::uint32_t>(st.st_mode & 07777), st.st_uid, st.st_gid};
}

Guasto Stat(int risultato, const struct stat& st, Informazioni& info)
{
    if (risultato != 0)
        return Ultimo();
    DaStat(st, info);
    return Guasto::Nessuno;
}

// What a call of the listxattr or getxattr kind gives, grown until it fits;
// none when it fails.
std::optional<std::string> Elenco(const std::function<ssize_t(char*, std::size_t)>& chiama)
{
    for (int tentativo = 0; tentativo < 8; ++tentativo) {
        const ssize_t dimensione = chiama(nullptr, 0);
        if (dimensione < 0)
            return std::nullopt;
        std::string valore(static_cast<std::size_t>(dimensione), '\0');
        const ssize_t n = chiama(valore.data(), valore.size());
        if (n >= 0) {
            valore.resize(static_cast<std::size_t>(n));
            return valore;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
    return std::nullopt;
}

// The names of a list as listxattr gives it, each ended by a NUL.
std::vector<std::string> Nomi(const std::string& elenco)
{
    std::vector<std::string> nomi;
    for (std::size_t inizio = 0; inizio < elenco.size();) {
        const std::size_t fine = elenco.find('\0', inizio);
        nomi.push_back(elenco.substr(inizio, fine - inizio));
        inizio = fine == std::string::npos ? elenco.size() : fine + 1;
    }
    return nomi;
}

// Gives the file the extended attributes of the one at origine, POSIX ACL
// included, as far as the process may set them, and takes away those it
// has (a folder's default ACL) that origine lacks.
void CopiaAttributiEstesi(const std::string& origine, int destinazione)
{
    const char* da = origine.c_str();
    const auto elenco =
        Elenco([da](char* dove, std::size_t quanto) { return ::llistxattr(da, dove, quanto); });
    if (!elenco)
        return; // a file system without them
    const std::vector<std::string> nomi = Nomi(*elenco);
    for (const std::string& nome : nomi) {
        const char* n = nome.c_str();
        const auto valore = Elenco(
            [da, n](char* dove, std::size_t quanto) { return ::lgetxattr(da, n, dove, quanto); });
        // Some namespaces (trusted, security) are not ours to set.
        if (valore)
            (void)::fsetxattr(destinazione, n, valore->data(), valore->size(), 0);
    }
    const auto propri = Elenco([destinazione](char* dove, std::size_t quanto) {
        return ::flistxattr(destinazione, dove, quanto);
    });
    for (const std::string& nome : propri ? Nomi(*propri) : std::vector<std::string>{})
        if (std::find(nomi.begin(), nomi.end(), nome) == nomi.end())
            (void)::fremovexattr(destinazione, nome.c_str());
}

std::vector<std::string> Elenca(DIR* elenco)
{
    std::vector<std::string> voci;
    if (!elenco)
        return voci;
    while (const dirent* voce = ::readdir(elenco)) {
        const std::string nome = voce->d_name;
        if (nome != "." && nome != "..")
            voci.push_back(nome);
    }
    ::closedir(elenco);
    return voci;
}

bool Assoluto(const char* percorso)
{
    return percorso && percorso[0] == '/';
}

std::string ConBarra(std::string cartella)
{
    if (cartella.back() != '/')
        cartella += '/';
    return cartella;
}

} // namespace

bool EUnSeparatore(char c)
{
    return c == '/';
}

bool DiQuestoUtente(const Informazioni& info)
{
    return info.permessi.proprietario == ::geteuid();
}

bool DiFiducia(const Informazioni& info)
{
    return info.permessi.proprietario == ::geteuid() || info.permessi.proprietario == 0;
}

bool PossoDare(const Permessi& permessi)
{
    const uid_t io = ::geteuid();
    if (io == 0)
        return true;
    if (permessi.proprietario != io)
        return false;
    if (permessi.gruppo == ::getegid())
        return true;
    std::vector<gid_t> gruppi(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
    gruppi.resize(static_cast<std::size_t>(
        std::max(::getgroups(static_cast<int>(gruppi.size()), gruppi.data()), 0)));
    return std::find(gruppi.begin(), gruppi.end(), permessi.gruppo) != gruppi.end();
}

std::size_t LunghezzaRadice(std::string_view percorso)
{
    return percorso.starts_with('/') ? 1 : 0;
}

Guasto PercorsoFinale(std::string& percorso)
{
    for (int salti = 0; salti < 40; ++salti) {
        struct stat st;
        if (::lstat(percorso.c_str(), &st) != 0)
            return errno == ENOENT ? Guasto::Nessuno : Ultimo();
        if (!S_ISLNK(st.st_mode))
            return Guasto::Nessuno;
        std::array<char, 4096> destinazione;
        const auto n = ::readlink(percorso.c_str(), destinazione.data(), destinazione.size());
        if (n < 0)
            return Ultimo();
        if (static_cast<std::size_t>(n) == destinazione.size())
            return Guasto::Altro;
        const std::string_view bersaglio(destinazione.data(), static_cast<std::size_t>(n));
        percorso = bersaglio.front() == '/' ? std::string(bersaglio)
                                            : Unisci(CartellaDi(percorso), bersaglio);
    }
    return Guasto::TroppiCollegamenti;
}

// Names are bytes here: two spellings are two files.
std::string PercorsoNormale(const std::string& percorso)
{
    return percorso;
}

// Non-blocking, so that a FIFO given as the file cannot hang the open.
Guasto ApriInLettura(const std::string& percorso, bool segui, Descrittore& file)
{
    const int flag = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (segui ? 0 : O_NOFOLLOW);
    return Apri(file, ::open(percorso.c_str(), flag));
}

Guasto InformazioniDi(const std::string& percorso, bool segui, Informazioni& info)
{
    struct stat st;
    return Stat(segui ? ::stat(percorso.c_str(), &st) : ::lstat(percorso.c_str(), &st), st, info);
}

Guasto InformazioniDi(const Descrittore& file, Informazioni& info)
{
    struct stat st;
    return Stat(::fstat(Fd(file), &st), st, info);
}

Guasto Elimina(const std::string& percorso)
{
    return Esito(::unlink(percorso.c_str()));
}

Guasto Rinomina(const std::string& da, const std::string& a)
{
    return Esito(::rename(da.c_str(), a.c_str()));
}

Guasto CreaCartella(const std::string& percorso)
{
    return Esito(::mkdir(percorso.c_str(), 0700));
}

Guasto SoloPerMe(const Cartella& cartella, const Permessi& attuali)
{
    if ((attuali.modo & 077) == 0)
        return Guasto::Nessuno;
    return Esito(::fchmod(Fd(cartella.maniglia), static_cast<mode_t>(attuali.modo & 07700)));
}

std::vector<std::string> Voci(const std::string& cartella)
{
    return Elenca(::opendir(cartella.c_str()));
}

Guasto ApriCartella(const std::string& percorso, Cartella& cartella)
{
    cartella.percorso = percorso;
    return Apri(cartella.maniglia, ::open(percorso.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

Guasto InformazioniDi(const Cartella& cartella, const std::string& nome, Informazioni& info)
{
    struct stat st;
    return Stat(::fstatat(Fd(cartella.maniglia), nome.c_str(), &st, AT_SYMLINK_NOFOLLOW), st, info);
}

Guasto Scrivibile(const Cartella& cartella, const std::string& nome)
{
    return Esito(::faccessat(Fd(cartella.maniglia), nome.c_str(), W_OK, AT_EACCESS));
}

bool NomeAltrui(const Cartella& cartella, const Informazioni& info)
{
    struct stat st;
    if (::fstat(Fd(cartella.maniglia), &st) != 0)
        return false;
    const uid_t io = ::geteuid();
    return (st.st_mode & S_ISVTX) && io != 0 && info.permessi.proprietario != io && st.st_uid != io;
}

Guasto ApriInLettura(const Cartella& cartella, const std::string& nome, Descrittore& file)
{
    return Apri(file, ::openat(Fd(cartella.maniglia), nome.c_str(),
                               O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
}

// Non-blocking: a FIFO without a reader fails (ENXIO) instead of waiting.
Guasto ApriInScrittura(const Cartella& cartella, const std::string& nome, Descrittore& file)
{
    if (Apri(file, ::openat(Fd(cartella.maniglia), nome.c_str(),
                            O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC)) == Guasto::Nessuno)
        return Guasto::Nessuno;
    return errno == ENXIO ? Guasto::NonFile : Ultimo();
}

Guasto CreaNuovo(const Cartella& cartella, const std::string& nome, const Permessi& permessi,
                 Descrittore& file)
{
    return Apri(file, ::openat(Fd(cartella.maniglia), nome.c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                               static_cast<mode_t>(permessi.modo)));
}

Guasto Collega(const Cartella& cartella, const std::string& da, const std::string& a)
{
    const int fd = Fd(cartella.maniglia);
    return Esito(::linkat(fd, da.c_str(), fd, a.c_str(), 0));
}

Guasto Rinomina(const Cartella& cartella, const std::string& da, const std::string& a)
{
    const int fd = Fd(cartella.maniglia);
    return Esito(::renameat(fd, da.c_str(), fd, a.c_str()));
}

Guasto Elimina(const Cartella& cartella, const std::string& nome)
{
    return Esito(::unlinkat(Fd(cartella.maniglia), nome.c_str(), 0));
}

// A folder that cannot be synced (EINVAL) has nothing to flush.
Guasto SincronizzaCartella(const Cartella& cartella)
{
    if (::fsync(Fd(cartella.maniglia)) != 0 && errno != EINVAL)
        return Ultimo();
    return Guasto::Nessuno;
}

std::vector<std::string> Voci(const Cartella& cartella)
{
    Descrittore copia = DaFd(::fcntl(Fd(cartella.maniglia), F_DUPFD_CLOEXEC, 0));
    DIR* voci = copia ? ::fdopendir(Fd(copia)) : nullptr;
    if (voci)
        copia.Rilascia(); // the listing owns it now
    return Elenca(voci);
}

Guasto BloccaCartella(Cartella& cartella)
{
    for (;;) {
        if (::flock(Fd(cartella.maniglia), LOCK_EX | LOCK_NB) == 0)
            return Guasto::Nessuno;
        if (errno != EINTR)
            return Ultimo();
    }
}

void SbloccaCartella(Cartella& cartella)
{
    ::flock(Fd(cartella.maniglia), LOCK_UN);
}

Guasto Leggi(const Descrittore& file, char* dove, std::size_t quanto, std::size_t& letti)
{
    for (;;) {
        const auto n = ::read(Fd(file), dove, quanto);
        if (n < 0 && errno == EINTR)
            continue;
        letti = n < 0 ? 0 : static_cast<std::size_t>(n);
        return n < 0 ? Ultimo() : Guasto::Nessuno;
    }
}

Guasto LeggiDa(const Descrittore& file, std::int64_t posizione, char* dove, std::size_t quanto,
               std::size_t& letti)
{
    for (;;) {
        const auto n = ::pread(Fd(file), dove, quanto, static_cast<off_t>(posizione));
        if (n < 0 && errno == EINTR)
            continue;
        letti = n < 0 ? 0 : static_cast<std::size_t>(n);
        return n < 0 ? Ultimo() : Guasto::Nessuno;
    }
}

Guasto Scrivi(const Descrittore& file, std::string_view dati, std::size_t& scritti)
{
    for (;;) {
        const auto n = ::write(Fd(file), dati.data(), dati.size());
        if (n < 0 && errno == EINTR)
            continue;
        scritti = n < 0 ? 0 : static_cast<std::size_t>(n);
        return n < 0 ? Ultimo() : Guasto::Nessuno;
    }
}

Guasto Tronca(const Descrittore& file)
{
    return Esito(::ftruncate(Fd(file), 0));
}

Guasto Riserva(const Descrittore& file, std::int64_t dimensione)
{
    // A file system that cannot reserve, or a sandbox that hides the call,
    // leaves the rewrite to go on as it would without it.
    if (::fallocate(Fd(file), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(dimensione)) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS)
        return Ultimo();
    return Guasto::Nessuno;
}

Guasto Sincronizza(const Descrittore& file)
{
    return Esito(::fdatasync(Fd(file)));
}

Guasto Chiudi(Descrittore& file)
{
    return Esito(::close(static_cast<int>(file.Rilascia())));
}

Guasto Duplica(const Descrittore& file, Descrittore& copia)
{
    return Apri(copia, ::fcntl(Fd(file), F_DUPFD_CLOEXEC, 0));
}

// flock: the kernel lets it go when the process ends, however it ends.
Guasto Blocca(const Descrittore& file)
{
    return Esito(::flock(Fd(file), LOCK_EX | LOCK_NB));
}

namespace {

// An open file description's lock (fcntl), apart from flock's.
struct flock Segno(short tipo)
{
    struct flock segno {};
    segno.l_type = tipo;
    segno.l_whence = SEEK_SET;
    segno.l_start = off_t(1) << 62;
    segno.l_len = 1;
    return segno;
}

} // namespace

void SegnaInUso(const Descrittore& file)
{
    // A write lock where it writes, else a read lock.
    for (const short tipo : {short{F_WRLCK}, short{F_RDLCK}}) {
        struct flock segno = Segno(tipo);
        if (::fcntl(Fd(file), F_OFD_SETLK, &segno) == 0)
            return;
    }
}

bool InUso(const Descrittore& file)
{
    struct flock segno = Segno(F_WRLCK);
    return ::fcntl(Fd(file), F_OFD_GETLK, &segno) != 0 || segno.l_type != F_UNLCK;
}

Guasto CopiaTempi(const Descrittore& da, const Descrittore& a)
{
    struct stat st;
    if (::fstat(Fd(da), &st) != 0)
        return Ultimo();
    const timespec tempi[2] = {st.st_atim, st.st_mtim};
    ::futimens(Fd(a), tempi);
    return Sincronizza(a);
}

void CopiaSicurezza(const Descrittore& file, const Permessi& permessi, const std::string& origine)
{
    // The new file belongs to whom the old one did, where we may give it
    // away; an unprivileged user may still keep the group. Then the mode,
    // which a change of owner may narrow and the umask did.
    if (::fchown(Fd(file), permessi.proprietario, permessi.gruppo) != 0) {
        // Failing that too, the file is ours, as any new file would be.
        [[maybe_unused]] const int gruppo =
            ::fchown(Fd(file), static_cast<uid_t>(-1), permessi.gruppo);
    }
    ::fchmod(Fd(file), static_cast<mode_t>(permessi.modo));
    // Its ACL and other extended attributes too, which a second account may
    // need to go on saving.
    CopiaAttributiEstesi(origine, Fd(file));
}

Guasto CartellaDiLavoro(std::string& cartella)
{
    std::error_code errore;
    cartella = std::filesystem::current_path(errore).string();
    return errore ? DaErrno(errore.value()) : Guasto::Nessuno;
}

Guasto ApriCartellaDiLavoro(Descrittore& cartella)
{
    return Apri(cartella, ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
}

Guasto Rientra(const Descrittore& cartella)
{
    return Esito(::fchdir(Fd(cartella)));
}

// $HOME when it is an absolute path, else the user's entry in the password
// database when that is one.
std::string CartellaCasa()
{
    if (const char* casa = std::getenv("HOME"); Assoluto(casa))
        return ConBarra(casa);
    if (const passwd* utente = ::getpwuid(::getuid()); utente && Assoluto(utente->pw_dir))
        return ConBarra(utente->pw_dir);
    return {};
}

// $XDG_STATE_HOME/brenvalo, else ~/.local/state/brenvalo.
std::vector<std::string> CartelleStato()
{
    std::vector<std::string> candidate;
    // Only an absolute path counts as the state folder.
    const char* stato = std::getenv("XDG_STATE_HOME");
    if (stato && stato[0] == '/')
        candidate.push_back(std::string(stato) + "/brenvalo");
    // No home, no recovery: a folder at the root is no user's to fill.
    if (const std::string casa = CartellaCasa(); !casa.empty())
        candidate.push_back(casa + ".local/state/brenvalo");
    // Run as another user with the first one's environment (sudo keeps
    // HOME), the account's own home.
    if (const passwd* utente = ::getpwuid(::geteuid()); utente && utente->pw_dir[0] == '/')
        candidate.push_back(ConBarra(utente->pw_dir) + ".local/state/brenvalo");
    return candidate;
}

bool OraLocale(std::int64_t secondi, std::tm& ora)
{
    const std::time_t t = static_cast<std::time_t>(secondi);
    return ::localtime_r(&t, &ora) != nullptr;
}

} // namespace sistema
} // namespace brenvalo
