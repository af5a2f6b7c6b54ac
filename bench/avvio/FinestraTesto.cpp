// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of any window that draws text: a main window of the program's
// client size with its menu bar (File, Strumenti, ?) and one label, all in
// the program's stand-in font; it ends after its first paint, which it
// announces.
#include "bench/avvio/PrimoDisegno.h"
#include "qt/Caratteri.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    using namespace brenvalo;

    QApplication applicazione(argc, argv);
    QApplication::setFont(CarattereMsSansSerif(false));
    QMainWindow finestra;
    finestra.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Nuovo"));
    finestra.menuBar()->addMenu(QStringLiteral("Stru&menti"))->addAction(QStringLiteral("&Trova"));
    finestra.menuBar()->addAction(QStringLiteral("&?"));
    finestra.setCentralWidget(new QLabel(QStringLiteral("COLLOCAZIONE")));
    finestra.resize(430, 318 + finestra.menuBar()->sizeHint().height());
    bench::DopoIlPrimoDisegno(finestra, [] {
        bench::AnnunciaPrimoDisegno();
        QCoreApplication::quit();
    });
    finestra.show();
    return QApplication::exec();
}
