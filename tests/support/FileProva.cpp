// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/FileProva.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace brenvalo::prova {

CartellaTemporanea::CartellaTemporanea()
{
    std::string modello = "/tmp/brenvalo-prova-XXXXXX";
    if (!mkdtemp(modello.data()))
        throw std::runtime_error("mkdtemp non riuscito");
    // Other users must be able to reach it for the unprivileged checks.
    chmod(modello.c_str(), 0755);
    m_percorso = modello;
}

CartellaTemporanea::~CartellaTemporanea()
{
    std::error_code ignorato;
    std::filesystem::remove_all(m_percorso, ignorato);
}

std::string ContenutoFile(const std::string& percorso)
{
    std::ifstream file(percorso, std::ios::binary);
    std::ostringstream contenuto;
    contenuto << file.rdbuf();
    return contenuto.str();
}

void ScriviFile(const std::string& percorso, const std::string& contenuto)
{
    std::ofstream file(percorso, std::ios::binary | std::ios::trunc);
    file << contenuto;
    if (!file.flush())
        throw std::runtime_error("scrittura non riuscita: " + percorso);
}

bool Esiste(const std::string& percorso)
{
    struct stat st;
    return lstat(percorso.c_str(), &st) == 0;
}

std::vector<std::string> Voci(const std::string& cartella)
{
    std::vector<std::string> voci;
    for (const auto& voce : std::filesystem::directory_iterator(cartella))
        voci.push_back(voce.path().filename().string());
    std::sort(voci.begin(), voci.end());
    return voci;
}

std::string Riferimento(const std::string& nome)
{
    return ContenutoFile(std::string(DATI_PROVA) + "/" + nome);
}

std::string ConfrontaColRiferimento(const std::string& attuale, const std::string& nome)
{
    const std::filesystem::path scritto = std::filesystem::path(DATI_ATTUALI) / nome;
    std::error_code ignorato;
    if (attuale == Riferimento(nome)) {
        // A file left by an earlier run that differed would mislead.
        std::filesystem::remove(scritto, ignorato);
        return {};
    }
    std::filesystem::create_directories(scritto.parent_path(), ignorato);
    ScriviFile(scritto.string(), attuale);
    return "differs from " + std::string(DATI_PROVA) + "/" + nome + "; what this run found is in " +
           scritto.string() + ", to diff with it";
}

} // namespace brenvalo::prova
