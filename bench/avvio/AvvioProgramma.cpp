// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own start path, ended after the main window's first paint,
// which it announces.
// It fails when the start-up load did not bring in the expected catalogue,
// so a missing or unreadable data file cannot pass for a fast start.
#include "bench/avvio/PrimoDisegno.h"
#include "ui/Avvio.h"
#include "ui/Programma.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    using namespace brenvalo;

    constexpr int Attesi = 1000;
    return EseguiProgramma(argc, argv, [](Programma& programma) {
        bench::DopoIlPrimoDisegno(programma.form1(), [&programma] {
            const int letti = programma.modello().schedario().NumeroRecord();
            if (letti != Attesi) {
                std::fprintf(stderr, "%d records loaded, %d expected\n", letti, Attesi);
                QCoreApplication::exit(1);
                return;
            }
            bench::AnnunciaPrimoDisegno();
            QCoreApplication::quit();
        });
    });
}
