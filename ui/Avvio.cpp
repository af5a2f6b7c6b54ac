// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Avvio.h"

#include "core/Schedario.h"
#include "datafile/CanaleDati.h"
#include "datafile/CartellaEsecuzione.h"
#include "qt/Applicazione.h"
#include "qt/Caratteri.h"
#include "qt/ServiziQt.h"
#include "qt/StileFocus.h"
#include "ui/Programma.h"

#include <QApplication>

#include <memory>

namespace brenvalo {

int EseguiProgramma(int& argc, char** argv, const std::function<void(Programma&)>& prima)
{
    PreparaCartellaEsecuzione();
    PreparaAccessibilita();
    QApplication applicazione(argc, argv);
    PreparaApplicazione();
    // One font for the whole program, menus and dialogs included, as the
    // windows use: the start loads one font file, not two.
    QApplication::setFont(CarattereMsSansSerif(false));
    QApplication::setStyle(new StileFocus);

    // Eleven columns of 1001 texts: too big for the stack.
    auto schedario = std::make_unique<Schedario>();
    CanaleDati canale;
    ServiziQt servizi;
    Programma programma(*schedario, canale, servizi, Recupero::CartellaUtente());
    servizi.ImpostaFinestraPrincipale(&programma.form1());

    if (prima)
        prima(programma);
    programma.Avvia();
    return QApplication::exec();
}

} // namespace brenvalo
