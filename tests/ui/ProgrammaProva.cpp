// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Stands for the program in the test of its sudden end: shows the web page
// window through the helper, as the About box does, then waits to be killed.
#include "qt/Ausiliari.h"
#include "qt/ProgrammaWeb.h"
#include "tests/support/comandi/ServiziFinti.h"
#include "ui/ProcessoWeb.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    using namespace brenvalo;

    QCoreApplication applicazione(argc, argv);
    // With no answer queued, a message would end this program: the test
    // would see the helper go before the kill.
    ServiziFinti servizi;
    ProcessoWeb web(servizi, PercorsoAusiliario(NomeProgrammaWeb));
    web.Mostra();
    return QCoreApplication::exec();
}
