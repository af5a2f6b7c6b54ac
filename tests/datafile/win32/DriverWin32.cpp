// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// The second process of the Win32 side's tests:
//   tieni FILE         holds FILE open as an editor does, sharing reads only
//   blocca FILE        holds the lock a recovery copy's owner holds
//   recupero CARTELLA FILE   writes a recovery copy of FILE and keeps it
//   salva FILE         saves FILE again and again, catalogue n of n records
// Each says "pronto" once it holds what it holds, then waits to be ended.

#include "core/Schedario.h"
#include "datafile/FileDati.h"
#include "datafile/Recupero.h"
#include "datafile/Sistema.h"
#include "tests/support/CatalogoProva.h"

#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

using namespace brenvalo;

namespace {

int Pronto()
{
    std::printf("pronto\n");
    std::fflush(stdout);
    ::Sleep(INFINITE);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string_view modo = argc > 2 ? argv[1] : "";
    const std::string file = argc > 2 ? argv[argc - 1] : "";
    if (modo == "tieni") {
        const HANDLE h = ::CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        return h == INVALID_HANDLE_VALUE ? 2 : Pronto();
    }
    if (modo == "blocca") {
        Descrittore blocco;
        if (sistema::ApriInLettura(file, true, blocco) != sistema::Guasto::Nessuno ||
            sistema::Blocca(blocco) != sistema::Guasto::Nessuno)
            return 2;
        return Pronto();
    }
    if (modo == "recupero" && argc == 4) {
        Recupero recupero(argv[2]);
        if (recupero.Scrivi(file, {},
                            "1,\r\n\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"g\",\"h\",\"i\","
                            "\"j\",\"k\",\r\n\r\n",
                            1) != NessunErrore)
            return 2;
        return Pronto();
    }
    if (modo == "salva") {
        auto schedario = std::make_unique<Schedario>();
        std::printf("pronto\n");
        std::fflush(stdout);
        for (std::int16_t n = 1;; n = static_cast<std::int16_t>(n % 400 + 1)) {
            prova::RiempiCatalogo(*schedario, n, static_cast<std::uint32_t>(n));
            CanaleDati canale;
            if (ScriviFileDati(canale, file, *schedario) != NessunErrore)
                return 3;
        }
    }
    return 1;
}
