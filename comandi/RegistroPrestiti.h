// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "comandi/DataItaliana.h"
#include "core/Schedario.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace brenvalo {

// A book is out while its Alunno names someone: the one field that says who
// holds it. Blanks alone name nobody.
bool InPrestito(const Schedario& schedario, std::int16_t i);

// The columns of the loans list, in the order shown.
enum class ColonnaPrestiti { Titolo, Autore, Alunno, Classe, DataPrestito, DataRientro };
inline constexpr int NumeroColonnePrestiti = 6;
inline constexpr std::array<Campo, NumeroColonnePrestiti> CampiPrestiti = {
    Campo::Titolo, Campo::Autore,       Campo::Alunno,
    Campo::Classe, Campo::DataPrestito, Campo::DataRientro};

// What tells one loan from another: the book, and who holds it, since two
// copies of one book are told apart by their pupils.
inline constexpr std::array ColonneDelPrestito = {ColonnaPrestiti::Titolo, ColonnaPrestiti::Autore,
                                                  ColonnaPrestiti::Alunno};

// One book on loan, as the list took it from its record.
struct RigaPrestito {
    std::int16_t record = 0;
    std::array<Testo, NumeroColonnePrestiti> testi;
    bool inRitardo = false;
    const Testo& operator[](ColonnaPrestiti c) const { return testi[std::size_t(c)]; }
};

// Three-way comparison of two texts in the reader's order: negative, zero or
// positive. The windows give the Italian collation the search results use.
using ConfrontoTesti = std::function<int(const Testo&, const Testo&)>;

// The loans list without widgets: the books on loan with the counts above
// them, in the order last asked for.
class RegistroPrestiti {
public:
    explicit RegistroPrestiti(ConfrontoTesti confronto) : m_confronto(std::move(confronto)) {}

    // Reads the list again from the store, as of oggi, in the order chosen.
    void Aggiorna(const Schedario& schedario, Data oggi);
    // Dates as dates before any other text; empty texts last in both
    // directions; ties in catalogue order.
    void Ordina(ColonnaPrestiti colonna, bool crescente);

    const std::vector<RigaPrestito>& Righe() const { return m_righe; }
    int Libri() const { return m_libri; }
    int InRitardo() const { return m_inRitardo; }
    ColonnaPrestiti Colonna() const { return m_colonna; }
    bool Crescente() const { return m_crescente; }
    int Confronta(const Testo& a, const Testo& b) const { return m_confronto(a, b); }
    // The row, read again, of the loan riga was read from: the same book and
    // pupil in riga's record, else in the first other one (records move as
    // others are added or deleted); none when it is no longer out.
    std::optional<std::size_t> Posizione(const RigaPrestito& riga) const;
    // "N libri nel catalogo, M in prestito, K in ritardo".
    std::string Riepilogo() const;

private:
    ConfrontoTesti m_confronto;
    std::vector<RigaPrestito> m_righe;
    int m_libri = 0;
    int m_inRitardo = 0;
    ColonnaPrestiti m_colonna = ColonnaPrestiti::Titolo;
    bool m_crescente = true;
};

} // namespace brenvalo
