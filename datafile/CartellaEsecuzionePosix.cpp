// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafile/CartellaEsecuzione.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <tuple>

namespace brenvalo {

namespace {

std::string NomeUtente(uid_t uid)
{
    const passwd* utente = ::getpwuid(uid);
    return utente ? utente->pw_name : std::to_string(uid);
}

// The folder at percorso, made if missing, is this user's own with mode
// 0700: opened without following a link, so that what is checked is what
// is kept.
bool Adatta(const std::string& percorso, uid_t uid)
{
    if (::mkdir(percorso.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    const int cartella = ::open(percorso.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (cartella < 0)
        return false;
    struct stat st;
    const bool adatta = ::fstat(cartella, &st) == 0 && st.st_uid == uid &&
                        ((st.st_mode & 07777) == 0700 || ::fchmod(cartella, 0700) == 0);
    ::close(cartella);
    return adatta;
}

} // namespace

void PreparaCartellaEsecuzione()
{
    const char* impostata = std::getenv("XDG_RUNTIME_DIR");
    if (impostata && *impostata)
        return;
    const char* temporanea = std::getenv("TMPDIR");
    std::string base = temporanea && *temporanea ? temporanea : "/tmp";
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    const uid_t uid = ::geteuid();
    const std::string percorso = base + "/runtime-" + NomeUtente(uid);
    // Failing either, the variable stays unset and Qt makes do with a
    // folder of its own, as it does for any user without one.
    if (Adatta(percorso, uid))
        std::ignore = ::setenv("XDG_RUNTIME_DIR", percorso.c_str(), 1);
}

} // namespace brenvalo
