// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/FileProva.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace brenvalo::prova {

// A small disk that cannot reserve room (fallocate fails EOPNOTSUPP), as
// some FUSE and FAT file systems: ext2, whose files have no extents, on an
// image through a loop device. Mounted at punto, a new folder, by the
// constructor, with about liberi bytes left free, and unmounted with the
// object. Needs root.
class DiscoSenzaRiserva {
public:
    DiscoSenzaRiserva(std::filesystem::path punto, std::size_t liberi);
    ~DiscoSenzaRiserva();
    DiscoSenzaRiserva(const DiscoSenzaRiserva&) = delete;
    DiscoSenzaRiserva& operator=(const DiscoSenzaRiserva&) = delete;

    bool Montato() const { return m_montato; }
    // Why it is not mounted.
    const std::string& Motivo() const { return m_motivo; }
    // Room again: the file that fills the disk goes.
    void Libera();

private:
    CartellaTemporanea m_immagine;
    std::filesystem::path m_punto;
    bool m_montato = false;
    std::string m_motivo;
};

} // namespace brenvalo::prova
