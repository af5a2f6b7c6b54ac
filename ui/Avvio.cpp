// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Avvio.h"

#include "app/CartellaEsecuzione.h"
#include "core/Schedario.h"
#include "datafile/CanaleDati.h"
#include "services/qt/ServiziQt.h"
#include "services/qt/Traduzioni.h"
#include "ui/comune/Caratteri.h"
#include "ui/comune/StileFocus.h"
#include "ui/form1/IconaProgramma.h"
#include "ui/form1/Programma.h"

#include <QApplication>

#include <memory>

namespace brenvalo {

int EseguiProgramma(int& argc, char** argv, const std::function<void(Programma&)>& prima)
{
    PreparaCartellaEsecuzione();
    QApplication applicazione(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(VoceDesktop));
    InstallaTraduzioni();
    // One font for the whole program, menus and dialogs included, as the
    // windows use: the start loads one font file, not two.
    QApplication::setFont(CarattereMsSansSerif(false));
    QApplication::setStyle(new StileFocus);
    QApplication::setWindowIcon(IconaProgramma());

    // Eleven columns of 1001 texts: too big for the stack.
    auto schedario = std::make_unique<Schedario>();
    Canale canale;
    ServiziQt servizi;
    Programma programma(*schedario, canale, servizi, Recupero::CartellaUtente());
    servizi.ImpostaFinestraPrincipale(&programma.form1());

    if (prima)
        prima(programma);
    programma.Avvia();
    return QApplication::exec();
}

} // namespace brenvalo
