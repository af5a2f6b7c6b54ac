// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace brenvalo::prova {

// A fresh temporary folder under /tmp, removed with its content on
// destruction (mounts beneath it must be gone by then).
class CartellaTemporanea {
public:
    CartellaTemporanea();
    ~CartellaTemporanea();
    CartellaTemporanea(const CartellaTemporanea&) = delete;
    CartellaTemporanea& operator=(const CartellaTemporanea&) = delete;

    const std::string& Percorso() const { return m_percorso; }
    std::string operator/(const std::string& nome) const { return m_percorso + "/" + nome; }

private:
    std::string m_percorso;
};

// The whole content of a file, or an empty string when it cannot be read.
std::string ContenutoFile(const std::string& percorso);
void ScriviFile(const std::string& percorso, const std::string& contenuto);
bool Esiste(const std::string& percorso);
// The names in a folder, sorted.
std::vector<std::string> Voci(const std::string& cartella);

// A reference file checked in under tests/data, such as "libro-a-k.dat":
// its content, empty when it cannot be read.
std::string Riferimento(const std::string& nome);

// Compares attuale with the reference file nome byte for byte: empty when
// they agree. Otherwise attuale is written under the same name in the
// build's tests/data and the message names both files, for a diff; the
// reference changes only when a developer copies the new file over it.
std::string ConfrontaColRiferimento(const std::string& attuale, const std::string& nome);

} // namespace brenvalo::prova
