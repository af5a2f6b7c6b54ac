/*
 * Builds the application and the objects the program runs on, starts the program and stays in the
 * event loop until it quits.
 */
#include "Avvio.h"

#include "CanaleDati.h"
#include "Programma.h"
#include "Schedario.h"
#include "ServiziQt.h"

#include <QApplication>

#include <memory>

namespace brenvalo {

int EseguiProgramma(int& argc, char** argv, const std::function<void(Programma&)>& prima)
{
    QApplication applicazione(argc, argv);
    InstallaTraduzioni();

    // Eleven columns of 1001 texts: too big for the stack.
    auto schedario = std::make_unique<Schedario>();
    Canale canale;
    ServiziQt servizi(canale);
    // Declared last, so destroyed first, while the store, channel and services passed to it still
    // exist.
    Programma programma(*schedario, canale, servizi);
    servizi.ImpostaFinestraPrincipale(&programma.form1());

    if (prima)
        prima(programma);
    programma.Avvia();
    return QApplication::exec();
}

} // namespace brenvalo
