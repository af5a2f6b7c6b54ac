// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace brenvalo {

// What tells one version of a file from another without reading it: a file
// replaced, rewritten or recreated by another program differs in at least
// one of these.
struct IdentitaFile {
    std::uint64_t dispositivo = 0;
    std::uint64_t inode = 0;
    std::int64_t dimensione = 0;
    std::int64_t secondi = 0; // last modification
    std::int64_t nanosecondi = 0;

    bool operator==(const IdentitaFile&) const = default;
};

class Descrittore;

// The file open on file.
std::optional<IdentitaFile> IdentitaDi(const Descrittore& file);
// The regular file at percorso, symlinks followed; none when there is none.
std::optional<IdentitaFile> IdentitaDi(const std::string& percorso);

} // namespace brenvalo
