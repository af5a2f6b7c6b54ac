// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafile/ChiamateSistema.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <functional>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace brenvalo {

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
    case ENOMEM:
        return ErrMemoriaEsaurita;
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

CodiceErrore CodiceMancante(const std::string& percorso)
{
    struct stat st;
    const bool cartella = stat(CartellaDi(percorso).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    return cartella ? ErrFileNonTrovato : ErrPercorsoNonTrovato;
}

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

CodiceErrore LeggiParte(int fd, char* dove, std::size_t quanto, std::size_t& letti)
{
    for (;;) {
        const auto n = read(fd, dove, quanto);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            letti = 0;
            return CodiceDaErrno(errno, Fase::Trasferimento);
        }
        letti = static_cast<std::size_t>(n);
        return NessunErrore;
    }
}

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

bool CopiaContenuto(int src, int dst)
{
    std::array<char, 65536> blocco;
    for (;;) {
        std::size_t n = 0;
        if (LeggiParte(src, blocco.data(), blocco.size(), n) != NessunErrore)
            return false;
        if (n == 0)
            return true;
        if (ScriviTutto(dst, std::string_view(blocco.data(), n)) != NessunErrore)
            return false;
    }
}

bool StessoContenuto(int fd, std::string_view dati)
{
    struct stat st;
    if (fstat(fd, &st) != 0 || static_cast<std::size_t>(st.st_size) != dati.size())
        return false;
    std::array<char, 65536> blocco;
    for (;;) {
        std::size_t n = 0;
        if (LeggiParte(fd, blocco.data(), blocco.size(), n) != NessunErrore)
            return false;
        if (n == 0)
            return dati.empty();
        if (n > dati.size() || dati.substr(0, n) != std::string_view(blocco.data(), n))
            return false;
        dati.remove_prefix(n);
    }
}

namespace {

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

} // namespace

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

std::string SuffissoCasuale()
{
    static constexpr std::string_view Cifre =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 caso{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> indice(0, Cifre.size() - 1);
    std::string suffisso(6, ' ');
    for (char& c : suffisso)
        c = Cifre[indice(caso)];
    return suffisso;
}

bool SoloLettereECifre(std::string_view testo)
{
    for (const char c : testo)
        if (!(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9'))
            return false;
    return !testo.empty();
}

} // namespace brenvalo
