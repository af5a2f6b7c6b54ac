// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafile/BloccoFile.h"

#include "datafile/ChiamateSistema.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdint>

namespace brenvalo {

StatoBlocco BloccaSeLibero(const std::string& percorso, Descrittore& blocco)
{
    for (int tentativo = 0; tentativo < 10; ++tentativo) {
        Descrittore fd(::open(percorso.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!fd)
            return StatoBlocco::Assente;
        if (::flock(fd.Fd(), LOCK_EX | LOCK_NB) != 0)
            return errno == EWOULDBLOCK ? StatoBlocco::Occupato : StatoBlocco::Assente;
        if (StessoFile(fd.Fd(), percorso)) {
            blocco = std::move(fd);
            return StatoBlocco::Preso;
        }
        // Replaced or removed between the open and the lock: look again.
    }
    return StatoBlocco::Assente;
}

namespace {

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

void SegnaInUso(int fd)
{
    // A write lock where fd writes, else a read lock.
    for (const short tipo : {short{F_WRLCK}, short{F_RDLCK}}) {
        struct flock segno = Segno(tipo);
        if (::fcntl(fd, F_OFD_SETLK, &segno) == 0)
            return;
    }
}

bool InUso(const std::string& percorso)
{
    const Descrittore fd(::open(percorso.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct flock segno = Segno(F_WRLCK);
    if (!fd)
        return false;
    return ::fcntl(fd.Fd(), F_OFD_GETLK, &segno) != 0 || segno.l_type != F_UNLCK;
}

bool StessoFile(int fd, const std::string& percorso)
{
    struct stat aperto, nome;
    return ::fstat(fd, &aperto) == 0 && ::lstat(percorso.c_str(), &nome) == 0 &&
           aperto.st_dev == nome.st_dev && aperto.st_ino == nome.st_ino;
}

CodiceErrore LeggiTutto(int fd, std::string& dati, std::size_t massimo)
{
    dati.clear();
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return CodiceDaErrno(errno, Fase::Apertura);
    if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > massimo)
        return ErrFormatoNonValido;
    dati.reserve(static_cast<std::size_t>(st.st_size));
    std::array<char, 65536> blocco;
    for (off_t dove = 0;;) {
        const ssize_t n = ::pread(fd, blocco.data(), blocco.size(), dove);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return CodiceDaErrno(errno, Fase::Trasferimento);
        if (n == 0)
            return NessunErrore;
        // Grown since: no more than the bound, whatever it has become.
        if (static_cast<std::size_t>(n) > massimo - dati.size())
            return ErrFormatoNonValido;
        dati.append(blocco.data(), static_cast<std::size_t>(n));
        dove += n;
    }
}

std::vector<std::string> VociCartella(const std::string& cartella)
{
    std::vector<std::string> voci;
    DIR* elenco = ::opendir(cartella.c_str());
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

} // namespace brenvalo
