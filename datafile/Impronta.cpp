// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafile/Impronta.h"

// xxHash compiled in, as its header allows: a digest of a few hundred
// kilobytes needs no shared library loaded at every start.
#define XXH_INLINE_ALL
#include <xxhash.h>

#include <cstdio>

namespace brenvalo {

namespace {

Impronta DaXxh(XXH128_hash_t h)
{
    return {h.high64, h.low64};
}

} // namespace

std::string Impronta::Testo() const
{
    char testo[33];
    // Thirty-two digits always fit the buffer: nothing to check.
    static_cast<void>(std::snprintf(testo, sizeof testo, "%016llx%016llx",
                                    static_cast<unsigned long long>(alta),
                                    static_cast<unsigned long long>(bassa)));
    return testo;
}

std::optional<Impronta> Impronta::DaTesto(std::string_view testo)
{
    if (testo.size() != 32)
        return std::nullopt;
    Impronta impronta;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        const char c = testo[i];
        int cifra;
        if (c >= '0' && c <= '9')
            cifra = c - '0';
        else if (c >= 'a' && c <= 'f')
            cifra = c - 'a' + 10;
        else
            return std::nullopt;
        std::uint64_t& parte = i < 16 ? impronta.alta : impronta.bassa;
        parte = parte << 4 | static_cast<std::uint64_t>(cifra);
    }
    return impronta;
}

Impronta ImprontaDi(std::string_view dati)
{
    return DaXxh(XXH3_128bits(dati.data(), dati.size()));
}

struct CalcoloImpronta::Stato {
    XXH3_state_t xxh;
};

CalcoloImpronta::CalcoloImpronta() : m_stato(std::make_unique<Stato>())
{
    XXH3_INITSTATE(&m_stato->xxh);
    XXH3_128bits_reset(&m_stato->xxh);
}

CalcoloImpronta::~CalcoloImpronta() = default;

void CalcoloImpronta::Aggiungi(std::string_view dati)
{
    XXH3_128bits_update(&m_stato->xxh, dati.data(), dati.size());
}

Impronta CalcoloImpronta::Risultato() const
{
    return DaXxh(XXH3_128bits_digest(&m_stato->xxh));
}

} // namespace brenvalo
