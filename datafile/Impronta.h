// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace brenvalo {

// A digest of a file's bytes (XXH3, 128 bits): two contents with the same
// digest are the same content. Computed as the bytes are read or written.
struct Impronta {
    std::uint64_t alta = 0;
    std::uint64_t bassa = 0;

    bool operator==(const Impronta&) const = default;

    // Thirty-two hexadecimal digits, and back.
    std::string Testo() const;
    static std::optional<Impronta> DaTesto(std::string_view testo);
};

Impronta ImprontaDi(std::string_view dati);

// The digest of bytes that come a block at a time.
class CalcoloImpronta {
public:
    CalcoloImpronta();
    ~CalcoloImpronta();
    CalcoloImpronta(const CalcoloImpronta&) = delete;
    CalcoloImpronta& operator=(const CalcoloImpronta&) = delete;

    void Aggiungi(std::string_view dati);
    Impronta Risultato() const;

private:
    struct Stato;
    std::unique_ptr<Stato> m_stato;
};

} // namespace brenvalo
