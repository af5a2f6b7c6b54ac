// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/Chiavetta.h"

#include "tests/support/Uccisioni.h"

#include <sys/mount.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace brenvalo::prova {

namespace {

// A command's first line of output, empty on failure.
std::string Uscita(const std::string& comando)
{
    FILE* processo = ::popen(comando.c_str(), "r");
    if (!processo)
        return {};
    char riga[256] = {};
    const bool letta = std::fgets(riga, sizeof riga, processo) != nullptr;
    const int stato = ::pclose(processo);
    // The exit status is known only after pclose, so a line printed by a command that then fails
    // is dropped here.
    std::string testo = letta && stato == 0 ? riga : "";
    while (!testo.empty() && testo.back() == '\n')
        testo.pop_back();
    return testo;
}

} // namespace

// m_cartella is declared before m_punto, so the folder exists when the path inside it is made. A
// failed command does not throw: it leaves m_montata false and the reason in m_motivo.
Chiavetta::Chiavetta(Tipo tipo) : m_punto(m_cartella / "chiavetta")
{
    if (::geteuid() != 0) {
        m_motivo = "needs root to mount a file system";
        return;
    }
    const std::string immagine = m_cartella / "immagine";
    std::filesystem::create_directory(m_punto);
    ScriviFile(immagine, "");
    // The empty file grows to 16 << 20 = 16777216 bytes, the size mkfs finds for the disk.
    std::filesystem::resize_file(immagine, 16 << 20);
    if (tipo == Fat) {
        if (EseguiFinoInFondo({"/usr/sbin/mkfs.vfat", immagine}) != 0 ||
            EseguiFinoInFondo({"/usr/bin/fusefat", "-o", "rw+", immagine, m_punto}) != 0) {
            m_motivo = "fusefat cannot mount a FAT image (packages dosfstools, fusefat)";
            return;
        }
    } else {
        // exfat-fuse takes a block device.
        if (EseguiFinoInFondo({"/usr/sbin/mkfs.exfat", immagine}) != 0 ||
            (m_dispositivo = Uscita("losetup --find --show " + immagine)).empty() ||
            EseguiFinoInFondo({"/usr/sbin/mount.exfat-fuse", m_dispositivo, m_punto}) != 0) {
            m_motivo = "exfat-fuse cannot mount an exFAT image (packages exfatprogs, exfat-fuse)";
            return;
        }
    }
    m_montata = true;
}

bool Chiavetta::Entra()
{
    std::error_code errore;
    // On an error the path stays empty, and the destructor then does not try to go back.
    m_precedente = std::filesystem::current_path(errore);
    return !errore && ::chdir(m_punto.c_str()) == 0;
}

// The order matters: leave the folder, unmount, then detach the loop device that the mount was
// using. m_cartella goes after this body, so its removal does not run into the mounted files.
Chiavetta::~Chiavetta()
{
    if (!m_precedente.empty()) {
        std::error_code errore;
        std::filesystem::current_path(m_precedente, errore);
    }
    if (m_montata)
        ::umount2(m_punto.c_str(), 0);
    if (!m_dispositivo.empty())
        EseguiFinoInFondo({"/usr/sbin/losetup", "-d", m_dispositivo});
}

void Chiavetta::DimenticaFile()
{
    ::sync();
    // The kernel drops only what is already written out, so the sync has to come first.
    ScriviFile("/proc/sys/vm/drop_caches", "2");
}

} // namespace brenvalo::prova
