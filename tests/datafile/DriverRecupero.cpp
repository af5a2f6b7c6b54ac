// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// A process that writes its recovery copy twice, for the check that kills it:
//   driver_recupero STATE_FOLDER DATA_PATH N SEED1 SEED2
// writes the copy of the N-record catalogue drawn from SEED1 for DATA_PATH,
// then in its place the one drawn from SEED2; exits with the failure code
// (0 on success).
#include "datafile/FormatoDati.h"
#include "datafile/Recupero.h"
#include "tests/support/CatalogoProva.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace brenvalo;

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "uso: %s CARTELLA PERCORSO N SEME1 SEME2\n", argv[0]);
        return 2;
    }
    Recupero recupero(argv[1]);
    auto schedario = std::make_unique<Schedario>();
    for (const char* seme : {argv[4], argv[5]}) {
        prova::RiempiCatalogo(*schedario, static_cast<std::int16_t>(std::atoi(argv[3])),
                              static_cast<std::uint32_t>(std::strtoul(seme, nullptr, 10)));
        const CodiceErrore codice =
            recupero.Scrivi(argv[2], StatoRecupero{}, ComponiDati(*schedario), 1);
        if (codice != NessunErrore)
            return std::min(static_cast<int>(codice), 255);
    }
    return 0;
}
