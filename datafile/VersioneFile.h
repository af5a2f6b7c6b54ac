// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datafile/IdentitaFile.h"
#include "datafile/Impronta.h"

#include <optional>
#include <string>
#include <string_view>

namespace brenvalo {

// One version of a data file: what stat tells of it and the digest of its
// bytes. Metadata alone can mislead both ways: a USB stick's file system
// gives a file a new inode number whenever the kernel forgets it, and keeps
// times to two seconds, so that a change of the same size can leave them
// all as they were. The digest settles it wherever it is known.
struct VersioneFile {
    // None: there was no file.
    std::optional<IdentitaFile> identita;
    // None: the bytes were not all read.
    std::optional<Impronta> impronta;

    bool operator==(const VersioneFile&) const = default;
};

// The regular file at percorso (symlinks followed), read whole for its
// digest; only the identity when it cannot be read. With confronto, read
// only when the digest can tell: confronto has one and the file its size (a
// file of another size holds other bytes anyway, however big it is).
VersioneFile VersioneDi(const std::string& percorso, const VersioneFile* confronto = nullptr);

// Whether ora holds other bytes than prima: by the digests when both are
// known, else by the identities.
bool Cambiata(const VersioneFile& prima, const VersioneFile& ora);

// Whether the regular file at percorso holds the start of dati, all of it or
// less, as a rewrite of dati cut short leaves it.
bool InizioDi(const std::string& percorso, std::string_view dati);

} // namespace brenvalo
