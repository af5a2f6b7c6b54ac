// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// A small program around the reader and writer, for the checks that must
// watch, fault or kill a real process:
//   salva PATH N SEED   writes the N-record catalogue drawn from SEED;
//                       exits with the failure code (0 on success), and
//                       says so when the backup could not be made
//   leggi PATH          prints the code, the count and a fingerprint
#include "datafile/FileDati.h"
#include "tests/support/CatalogoProva.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

using namespace brenvalo;

int main(int argc, char** argv)
{
    const std::string comando = argc > 1 ? argv[1] : "";
    auto schedario = std::make_unique<Schedario>();
    CanaleDati canale;
    if (comando == "salva" && argc == 5) {
        prova::RiempiCatalogo(*schedario, static_cast<std::int16_t>(std::atoi(argv[3])),
                              static_cast<std::uint32_t>(std::strtoul(argv[4], nullptr, 10)));
        EsitoScrittura esito;
        const CodiceErrore codice = ScriviFileDati(canale, argv[2], *schedario, &esito);
        canale.Chiudi();
        if (!esito.copiaNonAggiornata.empty())
            std::printf("copia non aggiornata: %s\n", esito.copiaNonAggiornata.c_str());
        return std::min(static_cast<int>(codice), 255);
    }
    if (comando == "leggi" && argc == 3) {
        const CodiceErrore codice = LeggiFileDati(canale, argv[2], *schedario);
        canale.Chiudi();
        std::printf("%d %s\n", static_cast<int>(codice), prova::Impronta(*schedario).c_str());
        return codice == NessunErrore ? 0 : 1;
    }
    std::fprintf(stderr, "uso: %s salva PERCORSO N SEME | leggi PERCORSO\n", argv[0]);
    return 2;
}
