// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// The second process of the Win32 side's tests:
//   tieni FILE         holds FILE open as an editor does, sharing reads only
//   blocca FILE        holds the lock a recovery copy's owner holds
//   recupero CARTELLA FILE   writes a recovery copy of FILE and keeps it
//   salva FILE         saves FILE again and again, catalogue n of n records
//   cartella CARTELLA  holds the lock of saves into CARTELLA
// Each says "pronto" once it holds what it holds, then waits to be ended.
// Those of another computer's turn say how it went, and end:
//   salvataggio FILE   begins a save of FILE; says "pronto" with half of
//                      it written, and at a line on its input ends it
//   provacartella CARTELLA   tries the lock of CARTELLA once
//   salvaunavolta FILE saves FILE once, catalogue 1
// A save says "salvato", or "errore" and its code.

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

void Di(const char* riga)
{
    std::printf("%s\n", riga);
    std::fflush(stdout);
}

int Pronto()
{
    Di("pronto");
    ::Sleep(INFINITE);
    return 0;
}

int Esito(CodiceErrore codice)
{
    if (codice == NessunErrore)
        Di("salvato");
    else
        std::printf("errore %d\n", static_cast<int>(codice));
    std::fflush(stdout);
    return codice == NessunErrore ? 0 : 3;
}

// Half of the content before the pause, half after.
int Salvataggio(const std::string& file)
{
    CanaleDati canale;
    CodiceErrore codice = canale.ApriInScrittura(file, {});
    if (codice == NessunErrore)
        codice = canale.Scrivi("prima parte, ");
    if (codice != NessunErrore)
        return Esito(codice);
    Di("pronto");
    char riga[16];
    if (!std::fgets(riga, sizeof riga, stdin))
        return 4;
    codice = canale.Scrivi("seconda parte");
    EsitoScrittura esito;
    if (codice == NessunErrore)
        codice = canale.ConfermaScrittura(esito);
    return Esito(codice);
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
    if (modo == "cartella" || modo == "provacartella") {
        sistema::Cartella cartella;
        if (sistema::ApriCartella(file, cartella) != sistema::Guasto::Nessuno)
            return 2;
        const sistema::Guasto guasto = sistema::BloccaCartella(cartella);
        if (modo == "cartella")
            return guasto == sistema::Guasto::Nessuno ? Pronto() : 2;
        Di(guasto == sistema::Guasto::Nessuno    ? "presa"
           : guasto == sistema::Guasto::Occupato ? "occupata"
                                                 : "guasto");
        return 0;
    }
    if (modo == "salvataggio")
        return Salvataggio(file);
    if (modo == "salvaunavolta") {
        auto schedario = std::make_unique<Schedario>();
        prova::RiempiCatalogo(*schedario, 1, 1);
        CanaleDati canale;
        return Esito(ScriviFileDati(canale, file, *schedario));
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
