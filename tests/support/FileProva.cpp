// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/FileProva.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace brenvalo::prova {

// Gives the checks temporary folders and plain ways to read, write, list and compare files. A
// folder is made by the constructor and removed with its content by the destructor. A failed read
// gives an empty string, so a missing file and an empty one look alike to callers of
// ContenutoFile, Riferimento among them, while a failed write throws. ConfrontaColRiferimento
// builds on both and leaves a copy on disk only when the texts differ.
CartellaTemporanea::CartellaTemporanea()
{
#ifdef _WIN32
    // No mkdtemp: a name of its own in the user's temporary folder, made new.
    std::mt19937 caso{std::random_device{}()};
    for (int tentativo = 0; m_percorso.empty(); ++tentativo) {
        const auto cartella =
            std::filesystem::temp_directory_path() / ("brenvalo-prova-" + std::to_string(caso()));
        // False means that the name is already taken, so another is drawn; the 101st such failure
        // throws.
        if (std::filesystem::create_directory(cartella))
            m_percorso = cartella.string();
        else if (tentativo == 100)
            throw std::runtime_error("nessuna cartella temporanea");
    }
#else
    std::string modello = "/tmp/brenvalo-prova-XXXXXX";
    // mkdtemp replaces the six X in place, so modello then holds the real path.
    if (!mkdtemp(modello.data()))
        throw std::runtime_error("mkdtemp non riuscito");
    // Other users must be able to reach it for the unprivileged checks.
    std::filesystem::permissions(modello, std::filesystem::perms(0755));
    m_percorso = modello;
#endif
}

CartellaTemporanea::~CartellaTemporanea()
{
    // A destructor must not throw, so a folder that cannot be removed is left behind silently.
    std::error_code ignorato;
    std::filesystem::remove_all(m_percorso, ignorato);
}

std::string ContenutoFile(const std::string& percorso)
{
    // Binary mode keeps \r\n as it is on Windows, which a comparison byte for byte needs.
    std::ifstream file(percorso, std::ios::binary);
    std::ostringstream contenuto;
    contenuto << file.rdbuf();
    return contenuto.str();
}

void ScriviFile(const std::string& percorso, const std::string& contenuto)
{
    std::ofstream file(percorso, std::ios::binary | std::ios::trunc);
    file << contenuto;
    // The stream buffers what it is given, so a full disk may show only at the flush; left to the
    // destructor, the error would be lost.
    if (!file.flush())
        throw std::runtime_error("scrittura non riuscita: " + percorso);
}

bool Esiste(const std::string& percorso)
{
    std::error_code errore;
    // symlink_status does not follow a link, so one whose target is gone still exists here. An
    // error counts as absent.
    return std::filesystem::exists(std::filesystem::symlink_status(percorso, errore));
}

std::vector<std::string> Voci(const std::string& cartella)
{
    std::vector<std::string> voci;
    for (const auto& voce : std::filesystem::directory_iterator(cartella))
        voci.push_back(voce.path().filename().string());
    // The iterator gives the names in no set order.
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
    // A reference not yet there reads as empty, so a new text that is not empty is reported and
    // written out, ready to be copied.
    if (attuale == Riferimento(nome)) {
        // A file left by an earlier run that differed would mislead.
        std::filesystem::remove(scritto, ignorato);
        return {};
    }
    // nome may contain a subfolder, which has to exist before the file is written.
    std::filesystem::create_directories(scritto.parent_path(), ignorato);
    ScriviFile(scritto.string(), attuale);
    return "differs from " + std::string(DATI_PROVA) + "/" + nome + "; what this run found is in " +
           scritto.string() + ", to diff with it";
}

} // namespace brenvalo::prova
