// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "comandi/RegistroPrestiti.h"

#include "core/Testo.h"

#include <algorithm>

namespace brenvalo {

namespace {

// Builds the list of books on loan from the catalogue, with its counts and order. Aggiorna copies
// each lent record into a row and ends in Ordina, which also remembers the column and direction
// for the next Aggiorna. Posizione and Riepilogo read the rows and counts the last Aggiorna left,
// so they follow a change in the catalogue only after another one.
bool Vuoto(const Testo& testo)
{
    return SenzaSpazi(testo).empty();
}

bool ColonnaDate(ColonnaPrestiti colonna)
{
    return colonna == ColonnaPrestiti::DataPrestito || colonna == ColonnaPrestiti::DataRientro;
}

std::string Conta(int n, const char* uno, const char* molti)
{
    return std::to_string(n) + " " + (n == 1 ? uno : molti);
}

} // namespace

bool InPrestito(const Schedario& schedario, std::int16_t i)
{
    return !Vuoto(schedario.TestoDi(i, Campo::Alunno));
}

void RegistroPrestiti::Aggiorna(const Schedario& schedario, Data oggi)
{
    m_righe.clear();
    m_inRitardo = 0;
    m_libri = schedario.NumeroRecord();
    for (std::int16_t i = 1; i <= schedario.NumeroRecord(); ++i) {
        if (!InPrestito(schedario, i))
            continue;
        RigaPrestito riga;
        riga.record = i;
        // CampiPrestiti must keep the order of ColonnaPrestiti, since the row's operator[] uses
        // the enum value as the index into testi.
        for (std::size_t c = 0; c < CampiPrestiti.size(); ++c)
            riga.testi[c] = schedario.TestoDi(i, CampiPrestiti[c]);
        // When LeggiData gives no date the book is not late; nor is one due on oggi itself, as the
        // comparison is strict.
        const auto rientro = LeggiData(riga[ColonnaPrestiti::DataRientro]);
        riga.inRitardo = rientro && *rientro < oggi;
        m_inRitardo += riga.inRitardo ? 1 : 0;
        m_righe.push_back(std::move(riga));
    }
    Ordina(m_colonna, m_crescente);
}

void RegistroPrestiti::Ordina(ColonnaPrestiti colonna, bool crescente)
{
    m_colonna = colonna;
    m_crescente = crescente;
    const bool date = ColonnaDate(colonna);
    // Which kind of text comes first, whatever the direction: a date, any
    // other text, nothing.
    auto specie = [date](const Testo& testo, std::optional<Data>& data) {
        if (Vuoto(testo))
            return 2;
        // The date read is kept in data, so prima can compare it without reading the text again;
        // it is set whenever 0 is returned.
        if (date && (data = LeggiData(testo)))
            return 0;
        return 1;
    };
    auto prima = [&](const RigaPrestito& a, const RigaPrestito& b) {
        std::optional<Data> da, db;
        const int sa = specie(a[colonna], da), sb = specie(b[colonna], db);
        if (sa != sb)
            return sa < sb;
        int ordine = 0;
        if (sa == 0)
            ordine = *da < *db ? -1 : (*db < *da ? 1 : 0);
        else if (sa == 1)
            ordine = m_confronto(a[colonna], b[colonna]);
        // Only the order within one kind is reversed: descending, two dates swap places, but a
        // blank still follows both.
        if (ordine != 0)
            return crescente ? ordine < 0 : ordine > 0;
        // Record numbers differ between rows, so no two rows tie and std::sort, which is not
        // stable, still gives one fixed order.
        return a.record < b.record;
    };
    std::sort(m_righe.begin(), m_righe.end(), prima);
}

std::optional<std::size_t> RegistroPrestiti::Posizione(const RigaPrestito& riga) const
{
    std::optional<std::size_t> altrove;
    for (std::size_t r = 0; r < m_righe.size(); ++r) {
        const RigaPrestito& altra = m_righe[r];
        if (!std::all_of(ColonneDelPrestito.begin(), ColonneDelPrestito.end(),
                         [&](ColonnaPrestiti c) { return altra[c] == riga[c]; }))
            continue;
        if (altra.record == riga.record)
            return r;
        // The first in the current sort order, not by record number. It is kept while the search
        // goes on, since a later row may still match riga's own record.
        if (!altrove)
            altrove = r;
    }
    return altrove;
}

std::string RegistroPrestiti::Riepilogo() const
{
    return Conta(m_libri, "libro", "libri") + " nel catalogo, " + std::to_string(m_righe.size()) +
           " in prestito, " + std::to_string(m_inRitardo) + " in ritardo";
}

} // namespace brenvalo
