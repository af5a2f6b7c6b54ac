// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/FileProva.h"

#include <filesystem>
#include <string>

namespace brenvalo::prova {

// A USB stick's file system, FAT or exFAT, through the FUSE drivers that
// Debian ships (fusefat, exfat-fuse), on an image in a temporary folder:
// mounted by the constructor, when it can be, and unmounted with the object.
// Needs root.
class Chiavetta {
public:
    enum Tipo { Fat, ExFat };

    explicit Chiavetta(Tipo tipo);
    ~Chiavetta();
    Chiavetta(const Chiavetta&) = delete;
    Chiavetta& operator=(const Chiavetta&) = delete;

    bool Montata() const { return m_montata; }
    // Why it is not mounted.
    const std::string& Motivo() const { return m_motivo; }
    const std::string& Punto() const { return m_punto; }
    // Makes the stick the working folder; the one before comes back when
    // the object goes, before the unmount, which a folder in use would stop.
    bool Entra();

    // The kernel forgets the files it is not using, as it does under
    // memory pressure: a FUSE file system then numbers them anew.
    static void DimenticaFile();

private:
    CartellaTemporanea m_cartella;
    std::filesystem::path m_precedente;
    std::string m_punto;
    std::string m_dispositivo; // the loop device, for exFAT
    bool m_montata = false;
    std::string m_motivo;
};

} // namespace brenvalo::prova
