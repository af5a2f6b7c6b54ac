// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Scheda.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace brenvalo {

// The catalogue in memory: slots 0..MaxRecord of eleven parallel columns.
// Records are slots 1..NumeroRecord; slot 0 never holds one, and record
// number 0 means "no record". Slots above NumeroRecord may keep stale texts,
// which nothing reads.
class Schedario {
public:
    static constexpr std::int16_t MaxRecord = 1000;

    std::int16_t NumeroRecord() const { return m_numeroRecord; }
    std::int16_t RecordCorrente() const { return m_recordCorrente; }

    // i from 0 (no record) to NumeroRecord; anything else is ignored.
    void ImpostaRecordCorrente(std::int16_t i);

    // Field f of record i, 1 <= i <= MaxRecord.
    const Testo& TestoDi(std::int16_t i, Campo f) const;
    Scheda Record(std::int16_t i) const;

    // Stores s at its place in author order and returns its record number;
    // returns 0 and changes nothing when the store is full.
    std::int16_t InserisciInOrdine(const Scheda& s);

    // Removes the current record; does nothing when no record is current.
    void EliminaCorrente();

    void Svuota();

    // Writes t into field f of the current record, if there is one.
    void ScriviCampo(Campo f, const Testo& t);

    // For the data file reader, which fills the store directly in file order.
    // n is kept within 0..MaxRecord and i within 1..MaxRecord. The slot's
    // text is overwritten in place, so reading a file again reuses its storage.
    void ImpostaNumeroRecord(std::int16_t n);
    void ScriviSlot(std::int16_t i, Campo f, std::string_view t)
    {
        if (i >= 1 && i <= MaxRecord)
            m_colonne[Indice(f)][i].assign(t);
    }

private:
    void CopiaSlot(std::int16_t da, std::int16_t a);

    std::array<std::array<Testo, MaxRecord + 1>, NumeroCampi> m_colonne;
    std::int16_t m_numeroRecord = 0;
    std::int16_t m_recordCorrente = 0;
};

} // namespace brenvalo
