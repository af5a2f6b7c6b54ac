// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>

namespace brenvalo {

// How a data file command, or the dialog it opened, failed. The error
// messages are looked up by these numbers: keep them.
enum class [[nodiscard]] CodiceErrore : int{
    NessunErrore = 0,
    ErrMemoriaEsaurita = 7,
    ErrFileNonTrovato = 53,
    ErrFileGiaAperto = 55,
    ErrIOPeriferica = 57,
    ErrDiscoPieno = 61,
    ErrInputOltreFine = 62,
    // More than blanks and line ends after the last record: a count smaller
    // than the records that follow it.
    ErrDatiInEccesso = 63,
    ErrPermessoNegato = 70,
    ErrDiscoNonPronto = 71,
    ErrAccessoPercorso = 75,
    ErrPercorsoNonTrovato = 76,
    ErrDispositivoNonPronto = 288,
    ErrFormatoNonValido = 321,
    ErrAccessoDati = 525,
    ErrSalvataggio = 31036,
    ErrCaricamento = 31037,
    // Windows: another program holds the file open, so that it cannot be replaced.
    ErrFileInUso = 31038,
    // The file is no longer the version the save was told to replace:
    // another program saved it meanwhile. No message of its own: the
    // caller asks about the other program's save.
    ErrFileModificato = 31039,
    // A common dialog cancelled with CancelError set: no failure to show.
    ErrAnnullato = 32755,
};
using enum CodiceErrore;

// For test output: the number, as the messages know it.
inline std::ostream& operator<<(std::ostream& os, CodiceErrore codice)
{
    return os << static_cast<int>(codice);
}

} // namespace brenvalo
