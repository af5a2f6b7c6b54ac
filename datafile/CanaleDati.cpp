#include "CanaleDati.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brenvalo {

namespace {

enum class Fase { Apertura, Trasferimento };

CodiceErrore CodiceDaErrno(int e, Fase fase)
{
    switch (e) {
    case ENOTDIR:
        return ErrPercorsoNonTrovato;
    case EIO:
        return ErrIOPeriferica;
    case ENOSPC:
    case EDQUOT:
        return ErrDiscoPieno;
    case EACCES:
    case EPERM:
    case EROFS:
        return ErrPermessoNegato;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
        return ErrDiscoNonPronto;
    case EISDIR:
        return ErrAccessoPercorso;
    default:
        return fase == Fase::Apertura ? ErrAccessoPercorso : ErrIOPeriferica;
    }
}

std::string CartellaDi(const std::string& percorso)
{
    const auto taglio = percorso.rfind('/');
    if (taglio == std::string::npos)
        return ".";
    return taglio == 0 ? "/" : percorso.substr(0, taglio);
}

// A missing file in an existing folder, or a missing folder on the path.
CodiceErrore CodiceMancante(const std::string& percorso)
{
    struct stat st;
    const bool cartella = stat(CartellaDi(percorso).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    return cartella ? ErrFileNonTrovato : ErrPercorsoNonTrovato;
}

// Follows the symlinks at percorso to the path they finally name, so that a
// save replaces the file a link points to and the link stays a link. A
// dangling link names the file to create. Returns 0 or an errno value.
int SeguiCollegamenti(std::string& percorso)
{
    for (int salti = 0; salti < 40; ++salti) {
        struct stat st;
        if (lstat(percorso.c_str(), &st) != 0)
            return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(st.st_mode))
            return 0;
        std::array<char, 4096> destinazione;
        const auto n = readlink(percorso.c_str(), destinazione.data(), destinazione.size());
        if (n < 0)
            return errno;
        if (static_cast<std::size_t>(n) == destinazione.size())
            return ENAMETOOLONG;
        const std::string_view bersaglio(destinazione.data(), static_cast<std::size_t>(n));
        percorso = bersaglio.front() == '/' ? std::string(bersaglio)
                                            : CartellaDi(percorso) + '/' + std::string(bersaglio);
    }
    return ELOOP;
}

// Writes all of dati to fd; a write that takes nothing means a full disk.
CodiceErrore ScriviTutto(int fd, std::string_view dati)
{
    while (!dati.empty()) {
        const auto n = write(fd, dati.data(), dati.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return CodiceDaErrno(errno, Fase::Trasferimento);
        if (n == 0)
            return ErrDiscoPieno;
        dati.remove_prefix(static_cast<std::size_t>(n));
    }
    return NessunErrore;
}

// Copies the content of src to the new file dst; false on any failure.
bool CopiaContenuto(int src, int dst)
{
    std::array<char, 65536> blocco;
    for (;;) {
        const auto n = read(src, blocco.data(), blocco.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n == 0;
        if (ScriviTutto(dst, std::string_view(blocco.data(), static_cast<std::size_t>(n))) !=
            NessunErrore)
            return false;
    }
}

// The fallback where the file system has no hard links; best effort.
void CopiaFile(int cartella, const std::string& da, const std::string& a)
{
    const int origine = openat(cartella, da.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (origine < 0 || fstat(origine, &st) != 0) {
        if (origine >= 0)
            close(origine);
        return;
    }
    const int copia =
        openat(cartella, a.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
               st.st_mode & 07777);
    if (copia >= 0) {
        const bool riuscita = CopiaContenuto(origine, copia);
        if (close(copia) != 0 || !riuscita)
            unlinkat(cartella, a.c_str(), 0);
    }
    close(origine);
}

} // namespace

std::string Canale::NomeTemporaneo(std::string_view nome)
{
    return "." + std::string(nome) + ".tmp";
}

std::string Canale::NomePrecedente(std::string_view nome)
{
    return std::string(nome) + "~";
}

void Canale::Chiudi()
{
    Abbandona(NessunErrore);
    if (m_cartella >= 0)
        close(m_cartella);
    m_cartella = -1;
    m_nome.clear();
    m_esistente = false;
    m_percorso.clear();
    m_stato = Chiuso;
}

CodiceErrore Canale::Abbandona(CodiceErrore codice)
{
    if (m_file >= 0)
        close(m_file);
    m_file = -1;
    if (!m_temporaneo.empty())
        unlinkat(m_cartella, m_temporaneo.c_str(), 0);
    m_temporaneo.clear();
    return codice;
}

CodiceErrore Canale::ApriInLettura(const std::string& percorso)
{
    if (m_stato != Chiuso)
        return ErrFileGiaAperto;
    // Non-blocking, so that a FIFO given as the data file cannot hang the open.
    const int fd = open(percorso.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? CodiceMancante(percorso) : CodiceDaErrno(errno, Fase::Apertura);
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return ErrAccessoPercorso;
    }
    m_file = fd;
    m_stato = ApertoInLettura;
    m_percorso = percorso;
    return NessunErrore;
}

CodiceErrore Canale::LeggiTutto(std::string& contenuto)
{
    if (m_stato != ApertoInLettura)
        return ErrAccessoPercorso;
    struct stat st;
    const std::size_t atteso = fstat(m_file, &st) == 0 ? static_cast<std::size_t>(st.st_size) : 0;
    // One byte beyond the expected size, so that the usual file is read in
    // one call and its end seen by the next.
    std::size_t letti = contenuto.size();
    contenuto.resize(letti + std::max<std::size_t>(atteso + 1, 65536));
    for (;;) {
        if (letti == contenuto.size())
            contenuto.resize(contenuto.size() * 2);
        const auto n = read(m_file, contenuto.data() + letti, contenuto.size() - letti);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            contenuto.resize(letti);
            return CodiceDaErrno(errno, Fase::Trasferimento);
        }
        if (n == 0)
            break;
        letti += static_cast<std::size_t>(n);
    }
    contenuto.resize(letti);
    return NessunErrore;
}

CodiceErrore Canale::ApriInScrittura(const std::string& percorso)
{
    if (m_stato != Chiuso)
        return ErrFileGiaAperto;

    std::string finale = percorso;
    if (const int e = SeguiCollegamenti(finale))
        return CodiceDaErrno(e, Fase::Apertura);
    const std::string nome = finale.substr(finale.rfind('/') + 1);
    if (nome.empty())
        return ErrAccessoPercorso; // the path names a folder
    const int cartella = open(CartellaDi(finale).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (cartella < 0)
        return errno == ENOENT ? ErrPercorsoNonTrovato : CodiceDaErrno(errno, Fase::Apertura);

    const auto rifiuta = [cartella](CodiceErrore codice) {
        close(cartella);
        return codice;
    };
    struct stat st;
    const bool esistente = fstatat(cartella, nome.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (!esistente && errno != ENOENT)
        return rifiuta(CodiceDaErrno(errno, Fase::Apertura));
    // Only a regular file may be replaced: renaming over a device node, a
    // FIFO or a folder would destroy it.
    if (esistente && !S_ISREG(st.st_mode))
        return rifiuta(ErrAccessoPercorso);
    // The folder's permission would let a rename replace a file that we may
    // not write; such a file is refused as opening it for writing would be.
    if (esistente && faccessat(cartella, nome.c_str(), W_OK, AT_EACCESS) != 0)
        return rifiuta(CodiceDaErrno(errno, Fase::Apertura));

    // One fixed name per target: a temporary file left by a killed save is
    // removed here instead of piling up.
    const std::string temporaneo = NomeTemporaneo(nome);
    unlinkat(cartella, temporaneo.c_str(), 0);
    const mode_t modo = esistente ? st.st_mode & 07777 : 0666;
    const int fd = openat(cartella, temporaneo.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo);
    if (fd < 0)
        return rifiuta(CodiceDaErrno(errno, Fase::Apertura));
    // The umask must not narrow the bits of a file that already had them; a
    // file system without modes refuses this harmlessly.
    if (esistente)
        fchmod(fd, modo);

    m_file = fd;
    m_cartella = cartella;
    m_nome = nome;
    m_temporaneo = temporaneo;
    m_esistente = esistente;
    m_stato = ApertoInScrittura;
    m_percorso = percorso;
    return NessunErrore;
}

CodiceErrore Canale::Scrivi(std::string_view dati)
{
    if (m_stato != ApertoInScrittura || m_file < 0)
        return ErrIOPeriferica;
    const CodiceErrore codice = ScriviTutto(m_file, dati);
    return codice == NessunErrore ? codice : Abbandona(codice);
}

CodiceErrore Canale::Completa()
{
    if (m_stato != ApertoInScrittura || m_file < 0)
        return ErrIOPeriferica;
    if (fdatasync(m_file) != 0)
        return Abbandona(CodiceDaErrno(errno, Fase::Trasferimento));
    const int fd = m_file;
    m_file = -1;
    // Some file systems report a failed write only here.
    if (close(fd) != 0)
        return Abbandona(CodiceDaErrno(errno, Fase::Trasferimento));

    if (m_esistente)
        ConservaPrecedente();
    if (renameat(m_cartella, m_temporaneo.c_str(), m_cartella, m_nome.c_str()) != 0)
        return Abbandona(CodiceDaErrno(errno, Fase::Trasferimento));
    m_temporaneo.clear();
    // The rename survives a power cut only once the folder is on disk; a
    // folder that cannot be synced (EINVAL) has nothing to flush.
    if (fsync(m_cartella) != 0 && errno != EINVAL)
        return CodiceDaErrno(errno, Fase::Trasferimento);
    Chiudi();
    return NessunErrore;
}

void Canale::ConservaPrecedente() const
{
    const std::string precedente = NomePrecedente(m_nome);
    unlinkat(m_cartella, precedente.c_str(), 0);
    if (linkat(m_cartella, m_nome.c_str(), m_cartella, precedente.c_str(), 0) != 0)
        CopiaFile(m_cartella, m_nome, precedente);
}

} // namespace brenvalo
