// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafile/IdentitaFile.h"

#include <sys/stat.h>

namespace brenvalo {

namespace {

IdentitaFile DaStat(const struct stat& st)
{
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::int64_t>(st.st_size), static_cast<std::int64_t>(st.st_mtim.tv_sec),
            static_cast<std::int64_t>(st.st_mtim.tv_nsec)};
}

} // namespace

std::optional<IdentitaFile> IdentitaDi(int fd)
{
    struct stat st;
    if (fstat(fd, &st) != 0)
        return std::nullopt;
    return DaStat(st);
}

std::optional<IdentitaFile> IdentitaDi(const std::string& percorso)
{
    struct stat st;
    if (stat(percorso.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return DaStat(st);
}

} // namespace brenvalo
