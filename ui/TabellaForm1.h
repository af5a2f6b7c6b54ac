// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "comandi/ComandiRecord.h"
#include "core/Scheda.h"
#include "qt/Twips.h"

#include <array>

namespace brenvalo {

// The place of every control of Form1, in twips inside its container.

// The tables keep one control a line.
// clang-format off

struct RettangoloInTwips {
    int x, y, larghezza, altezza;
};

inline QRect InPixel(const RettangoloInTwips& r)
{
    return RettangoloTwips(r.x, r.y, r.larghezza, r.altezza);
}

struct VoceRiquadro {
    const char* nome;
    const char* didascalia;
    RettangoloInTwips posto;
};

// Frame1, Frame2, Frame3 in this order; VoceCampo::riquadro indexes it.
inline constexpr std::array<VoceRiquadro, 3> RiquadriForm1{{
    {"Frame1", "Informazioni sul libro", {120, 120, 5895, 1815}},
    {"Frame2", "Informazioni sul prestito", {120, 2040, 5895, 1095}},
    {"Frame3", "Note", {120, 3240, 5895, 975}},
}};

struct VoceCampo {
    const char* nome;
    Campo campo;
    int riquadro;
    RettangoloInTwips posto;
    // TextNote has no label: its frame's caption names it.
    const char* etichetta;
    const char* didascalia;
    int etichettaX, etichettaY;
};

// In field order, which is also the order of the boxes in the focus chain
// except for TextNote (see OrdineFocus).
inline constexpr std::array<VoceCampo, NumeroCampi> CampiForm1{{
    {"TextCollocazione", Campo::Collocazione, 0, {1440, 360, 855, 285}, "LabelCollocazione",
     "COLLOCAZIONE", 120, 360},
    {"TextAutore", Campo::Autore, 0, {3120, 360, 2655, 285}, "LabelAutore", "AUTORE", 2400, 360},
    {"TextTitolo", Campo::Titolo, 0, {840, 720, 4935, 285}, "LabelTitolo", "TITOLO", 120, 720},
    {"TextCasaEditrice", Campo::CasaEditrice, 0, {1440, 1080, 2295, 285}, "LabelCasaEditrice",
     "CASA EDITRICE", 120, 1080},
    {"TextAnno", Campo::Anno, 0, {4440, 1080, 1335, 285}, "LabelAnno", "ANNO", 3840, 1080},
    {"TextGenere", Campo::Genere, 0, {840, 1440, 4935, 285}, "LabelGenere", "GENERE", 120, 1440},
    {"TextDataPrestito", Campo::DataPrestito, 1, {1560, 360, 1335, 285}, "LabelDataPrestito",
     "DATA PRESTITO", 120, 360},
    {"TextDataRientro", Campo::DataRientro, 1, {4440, 360, 1335, 285}, "LabelDataRientro",
     "DATA RIENTRO", 3120, 360},
    {"TextAlunno", Campo::Alunno, 1, {840, 720, 3255, 285}, "LabelAlunno", "ALUNNO", 120, 720},
    {"TextClasse", Campo::Classe, 1, {4920, 720, 855, 285}, "LabelClasse", "CLASSE", 4200, 720},
    {"TextNote", Campo::Note, 2, {120, 240, 5655, 615}, nullptr, nullptr, 0, 0},
}};

enum GruppoPulsanti { Scorrimento, Inserimento };

struct VocePulsante {
    const char* nome;
    const char* didascalia;
    RettangoloInTwips posto;
    GruppoPulsanti gruppo;
    void (ComandiRecord::*comando)();
};

// In focus order.
inline constexpr std::array<VocePulsante, 5> PulsantiForm1{{
    {"CommandOk", "Ok", {4080, 4320, 855, 255}, Inserimento, &ComandiRecord::Ok},
    {"CommandCancella", "Cancella", {5040, 4320, 975, 255}, Inserimento,
     &ComandiRecord::Cancella},
    {"CommandPrec", "Prec", {120, 4320, 855, 255}, Scorrimento, &ComandiRecord::Prec},
    {"CommandSucc", "Succ", {1080, 4320, 855, 255}, Scorrimento, &ComandiRecord::Succ},
    {"CommandElimina", "Elimina", {2040, 4320, 855, 255}, Scorrimento,
     &ComandiRecord::Elimina},
}};

// The boxes in Tab order: TextNote comes before the four loan boxes.
inline constexpr std::array<Campo, NumeroCampi> OrdineFocus{
    Campo::Collocazione, Campo::Autore, Campo::Titolo, Campo::CasaEditrice, Campo::Anno, Campo::Genere,
    Campo::Note,         Campo::DataPrestito, Campo::DataRientro, Campo::Alunno, Campo::Classe,
};

// clang-format on

} // namespace brenvalo
