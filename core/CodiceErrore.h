// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace brenvalo {

// The integer code of a data file failure; 0 is success.
using CodiceErrore = int;

inline constexpr CodiceErrore NessunErrore = 0;
inline constexpr CodiceErrore ErrMemoriaEsaurita = 7;
inline constexpr CodiceErrore ErrFileNonTrovato = 53;
inline constexpr CodiceErrore ErrFileGiaAperto = 55;
inline constexpr CodiceErrore ErrIOPeriferica = 57;
inline constexpr CodiceErrore ErrDiscoPieno = 61;
inline constexpr CodiceErrore ErrInputOltreFine = 62;
// More than blanks and line ends after the last record: a count smaller
// than the records that follow it.
inline constexpr CodiceErrore ErrDatiInEccesso = 63;
inline constexpr CodiceErrore ErrPermessoNegato = 70;
inline constexpr CodiceErrore ErrDiscoNonPronto = 71;
inline constexpr CodiceErrore ErrAccessoPercorso = 75;
inline constexpr CodiceErrore ErrPercorsoNonTrovato = 76;
inline constexpr CodiceErrore ErrDispositivoNonPronto = 288;
inline constexpr CodiceErrore ErrFormatoNonValido = 321;
inline constexpr CodiceErrore ErrAccessoDati = 525;
inline constexpr CodiceErrore ErrSalvataggio = 31036;
inline constexpr CodiceErrore ErrCaricamento = 31037;
// Windows: another program holds the file open, so that it cannot be replaced.
inline constexpr CodiceErrore ErrFileInUso = 31038;

} // namespace brenvalo
