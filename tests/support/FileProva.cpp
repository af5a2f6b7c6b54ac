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

std::string PercorsoRiferimento(const std::string& nome)
{
    return std::string(DATI_PROVA) + "/" + nome;
}

std::string Riferimento(const std::string& nome)
{
    return ContenutoFile(PercorsoRiferimento(nome));
}

} // namespace brenvalo::prova
