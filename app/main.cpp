#include "CanaleDati.h"
#include "Programma.h"
#include "Schedario.h"
#include "ServiziQt.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    using namespace brenvalo;

    QApplication applicazione(argc, argv);
    InstallaTraduzioni();

    // Eleven columns of 1001 texts: too big for the stack.
    auto schedario = std::make_unique<Schedario>();
    Canale canale;
    ServiziQt servizi(canale);
    Programma programma(*schedario, canale, servizi);
    servizi.ImpostaFinestraPrincipale(&programma.form1());

    programma.Avvia();
    return applicazione.exec();
}
