// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafile/ChiamateSistema.h"

#include <array>
#include <cerrno>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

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

} // namespace brenvalo
