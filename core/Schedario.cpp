// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Schedario.h"

#include "core/Testo.h"

namespace brenvalo {

void Schedario::ImpostaRecordCorrente(std::int16_t i)
{
    if (i >= 0 && i <= m_numeroRecord)
        m_recordCorrente = i;
}

const Testo& Schedario::TestoDi(std::int16_t i, Campo f) const
{
    return m_colonne[Indice(f)].at(i);
}

Scheda Schedario::Record(std::int16_t i) const
{
    Scheda s;
    for (const Campo f : Campi)
        s[f] = TestoDi(i, f);
    return s;
}

std::int16_t Schedario::InserisciInOrdine(const Scheda& s)
{
    if (m_numeroRecord >= MaxRecord)
        return 0;

    // Scan down from the last record to the first whose author sorts
    // strictly before the new one; the new record goes right after it.
    std::int16_t j = m_numeroRecord;
    bool trovato = false;
    while (!trovato && j > 0) {
        trovato = OrdineSTR(s[Campo::Autore], m_colonne[Indice(Campo::Autore)][j]);
        --j;
    }
    if (trovato)
        ++j;

    // Top down, so that no record is overwritten before it has moved.
    for (std::int16_t k = m_numeroRecord; k > j; --k)
        CopiaSlot(k, std::int16_t(k + 1));
    ++m_numeroRecord;
    for (const Campo f : Campi)
        m_colonne[Indice(f)][j + 1] = s[f];
    return std::int16_t(j + 1);
}

void Schedario::EliminaCorrente()
{
    const std::int16_t r = m_recordCorrente;
    if (r < 1 || r > m_numeroRecord)
        return;

    if (r < m_numeroRecord) {
        for (std::int16_t i = r; i < m_numeroRecord; ++i)
            CopiaSlot(std::int16_t(i + 1), i);
    } else {
        for (auto& colonna : m_colonne)
            colonna[r].clear();
        m_recordCorrente = std::int16_t(r - 1);
    }
    --m_numeroRecord;
}

void Schedario::Svuota()
{
    m_numeroRecord = 0;
    m_recordCorrente = 0;
}

void Schedario::ScriviCampo(Campo f, const Testo& t)
{
    if (m_recordCorrente > 0)
        m_colonne[Indice(f)][m_recordCorrente] = t;
}

void Schedario::ImpostaNumeroRecord(std::int16_t n)
{
    if (n >= 0 && n <= MaxRecord)
        m_numeroRecord = n;
}

void Schedario::CopiaSlot(std::int16_t da, std::int16_t a)
{
    for (auto& colonna : m_colonne)
        colonna[a] = colonna[da];
}

} // namespace brenvalo
