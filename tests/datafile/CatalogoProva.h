#pragma once

#include "Schedario.h"

#include <cstdint>
#include <string>

namespace brenvalo::prova {

// Fills schedario with n deterministic records drawn from seme: texts of 0 to
// 20 characters mixing letters, blanks at either end, commas, line breaks and
// Windows-1252 bytes 128-255, but no double quote. About 150 bytes of data
// file per record.
void RiempiCatalogo(Schedario& schedario, std::int16_t n, std::uint32_t seme);

// True when both hold the same count and the same records 1..count.
bool StessoCatalogo(const Schedario& a, const Schedario& b);

// A short fingerprint of the count and records, for the driver's output.
std::string Impronta(const Schedario& schedario);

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

} // namespace brenvalo::prova
