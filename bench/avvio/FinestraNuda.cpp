// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// The baseline: a bare Qt program that shows an empty window of the main
// window's client size and ends after its first paint, which it announces.
#include "bench/avvio/PrimoDisegno.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication applicazione(argc, argv);
    QWidget finestra;
    finestra.resize(430, 318);
    brenvalo::bench::DopoIlPrimoDisegno(finestra, [] {
        brenvalo::bench::AnnunciaPrimoDisegno();
        QCoreApplication::quit();
    });
    finestra.show();
    return QApplication::exec();
}
