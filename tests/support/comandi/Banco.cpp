// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/comandi/Banco.h"

namespace brenvalo {

namespace {

// Sample records, a shared log and a private working folder for the command tests. The two logging
// classes append to a vector they hold by reference; in Banco it is the services' Chiamate, so
// window changes, list calls and service calls keep their relative order. Indice(f) picks a name
// here, so the names must stay in Campo's order.
const char* const NomiCampi[NumeroCampi] = {
    "Collocazione", "Autore",      "Titolo", "CasaEditrice", "Anno", "Genere",
    "DataPrestito", "DataRientro", "Alunno", "Classe",       "Note",
};

} // namespace

Scheda Libro(const std::string& autore, const std::string& titolo, const std::string& tag)
{
    Scheda s;
    for (const Campo f : Campi)
        s[f] = std::string(NomiCampi[Indice(f)]) + " " + tag;
    s[Campo::Autore] = autore;
    s[Campo::Titolo] = titolo;
    return s;
}

void SpecchioRegistrato::MostraVista(StatoVista vista)
{
    // Indexed by vista itself, so the order must follow StatoVista's values.
    static const char* const nomi[] = {"VistaNascosta", "VistaScorrimento", "VistaInserimento"};
    m_registro.push_back(std::string("ImpostaVista(") + nomi[vista] + ")");
}

void SpecchioRegistrato::MostraTesto(Campo, const Testo&)
{
    // Only the last entry is compared: a service call between two fills gives two "Riquadri".
    if (m_registro.empty() || m_registro.back() != "Riquadri")
        m_registro.push_back("Riquadri");
}

void ElencoFinto::Aggiungi(const Testo& titolo)
{
    m_registro.push_back("Aggiungi(" + titolo + ")");
}

void ElencoFinto::Rimuovi(const Testo& titolo)
{
    m_registro.push_back("Rimuovi(" + titolo + ")");
}

void Banco::RegistraFinestra()
{
    form.Collega(&m_specchio);
    // Cleared after Collega, so anything logged while linking is dropped too.
    servizi.Chiamate.clear();
}

void Banco::Riempi(const std::vector<Scheda>& libri)
{
    prova::Riempi(*archivio, libri);
}

std::vector<Scheda> Banco::Contenuto() const
{
    std::vector<Scheda> libri;
    for (std::int16_t i = 1; i <= archivio->NumeroRecord(); ++i)
        libri.push_back(archivio->Record(i));
    return libri;
}

Scheda Banco::Riquadri() const
{
    Scheda s;
    for (const Campo f : Campi)
        s[f] = form.TestoCampo(f);
    return s;
}

CartellaDiProva::CartellaDiProva()
    : m_precedente(std::filesystem::current_path()),
      m_percorso(std::filesystem::canonical(m_cartella.Percorso()))
{
    std::filesystem::current_path(m_percorso);
}

CartellaDiProva::~CartellaDiProva()
{
    // The error_code overload keeps a failed return from throwing out of the destructor.
    std::error_code ignorato;
    std::filesystem::current_path(m_precedente, ignorato);
}

} // namespace brenvalo
