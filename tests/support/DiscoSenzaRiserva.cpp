// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/DiscoSenzaRiserva.h"

#include "tests/support/Uccisioni.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace brenvalo::prova {

namespace {

// Out of the way of the tests' listings of the disk's root.
std::string Riempitivo(const std::filesystem::path& punto)
{
    // mkfs.ext2 makes lost+found itself, so the folder is there once the image is mounted.
    return punto / "lost+found" / "riempitivo";
}

// Fills the disk, then gives back liberi bytes; false with errno when
// either fails.
bool Riempi(const std::string& percorso, std::size_t liberi)
{
    const int fd = ::open(percorso.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const std::array<char, 65536> zeri{};
    off_t scritti = 0;
    ssize_t n = 0;
    // A write near the end may take only part of the block, so the bytes really written are added
    // up. An interrupted write returns -1, counts as 0 and is tried again.
    while ((n = ::write(fd, zeri.data(), zeri.size())) > 0 || (n < 0 && errno == EINTR))
        scritti += std::max<ssize_t>(n, 0);
    // Only a full disk counts as filled; a write that stopped for another reason makes the
    // function fail.
    const bool pieno = n < 0 && errno == ENOSPC;
    // Cutting the tail frees the room: 1000000 bytes written with liberi 65536 leave a file of
    // 934464. A disk that took no more than liberi fails.
    const off_t resto = scritti - static_cast<off_t>(liberi);
    const bool fatto = pieno && resto > 0 && ::ftruncate(fd, resto) == 0 && ::fsync(fd) == 0;
    ::close(fd);
    return fatto;
}

} // namespace

DiscoSenzaRiserva::DiscoSenzaRiserva(std::filesystem::path punto, std::size_t liberi)
    : m_punto(std::move(punto))
{
    if (::geteuid() != 0) {
        m_motivo = "needs root to mount a file system";
        return;
    }
    std::filesystem::create_directory(m_punto);
    const std::string immagine = m_immagine / "ext2";
    ScriviFile(immagine, "");
    // The extra 1 << 20 bytes leave room for the file system's own tables and for the filler:
    // liberi 65536 makes an image of 1114112 bytes.
    std::filesystem::resize_file(immagine, liberi + (1 << 20));
    // -F accepts a plain file in place of a device, and -m 0 keeps no blocks back for root, so
    // root and other users find the same free room.
    if (EseguiFinoInFondo({"/usr/sbin/mkfs.ext2", "-q", "-F", "-b", "1024", "-m", "0", immagine}) !=
            0 ||
        EseguiFinoInFondo({"/usr/bin/mount", "-o", "loop", immagine, m_punto}) != 0) {
        m_motivo = "cannot mount an ext2 image on a loop device (packages e2fsprogs, mount)";
        return;
    }
    m_montato = true;
    if (!Riempi(Riempitivo(m_punto), liberi))
        m_motivo = std::string("cannot fill the disk: ") + std::strerror(errno);
    else
        return;
    ::umount2(m_punto.c_str(), MNT_DETACH);
    // The constructor ends normally even here, so the destructor will run and must not unmount a
    // second time.
    m_montato = false;
}

DiscoSenzaRiserva::~DiscoSenzaRiserva()
{
    // The loop device goes with the mount.
    if (m_montato)
        ::umount2(m_punto.c_str(), MNT_DETACH);
}

void DiscoSenzaRiserva::Libera()
{
    // With the error code, a file that cannot be removed does not throw; one that is already gone
    // is no error.
    std::error_code errore;
    std::filesystem::remove(Riempitivo(m_punto), errore);
}

} // namespace brenvalo::prova
