// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafile/Cartelle.h"

#include "datafile/ChiamateSistema.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace brenvalo {

namespace {

std::string ConBarra(std::string cartella)
{
    if (cartella.empty() || cartella.back() != '/')
        cartella += '/';
    return cartella;
}

bool Assoluto(const char* percorso)
{
    return percorso && percorso[0] == '/';
}

} // namespace

CodiceErrore CartellaDiLavoro(std::string& cartella)
{
    std::error_code errore;
    cartella = std::filesystem::current_path(errore).string();
    if (errore)
        return errore.value() == ENOENT ? ErrPercorsoNonTrovato : ErrAccessoPercorso;
    cartella = ConBarra(std::move(cartella));
    return NessunErrore;
}

std::string CartellaCasa()
{
    if (const char* casa = std::getenv("HOME"); Assoluto(casa))
        return ConBarra(casa);
    if (const passwd* utente = ::getpwuid(::getuid()); utente && Assoluto(utente->pw_dir))
        return ConBarra(utente->pw_dir);
    return {};
}

bool EsisteCartella(const std::string& percorso)
{
    struct stat st;
    return ::stat(percorso.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool EsisteVoce(const std::string& percorso)
{
    struct stat st;
    return ::lstat(percorso.c_str(), &st) == 0;
}

std::string PercorsoFinale(const std::string& percorso)
{
    std::string finale = percorso;
    return SeguiCollegamenti(finale) == 0 ? finale : percorso;
}

} // namespace brenvalo
