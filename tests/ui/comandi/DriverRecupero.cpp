// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// A process that writes one recovery copy, for the check that kills it:
//   driver_recupero STATE_FOLDER DATA_PATH N SEED
// writes the copy of the N-record catalogue drawn from SEED for DATA_PATH;
// exits with the failure code (0 on success).
#include "tests/support/CatalogoProva.h"
#include "ui/comandi/Recupero.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace brenvalo;

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "uso: %s CARTELLA PERCORSO N SEME\n", argv[0]);
        return 2;
    }
    auto schedario = std::make_unique<Schedario>();
    prova::RiempiCatalogo(*schedario, static_cast<std::int16_t>(std::atoi(argv[3])),
                          static_cast<std::uint32_t>(std::strtoul(argv[4], nullptr, 10)));
    Recupero recupero(argv[1]);
    const CodiceErrore codice = recupero.Scrivi(argv[2], *schedario, 1);
    return codice > 255 ? 255 : codice;
}
