// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "comandi/ComandiFile.h"
#include "comandi/ComandiPrestiti.h"
#include "comandi/ComandiRecord.h"
#include "comandi/ModelloForm1.h"
#include "comandi/Ricerca.h"
#include "core/Schedario.h"
#include "datafile/CanaleDati.h"
#include "datafile/Recupero.h"
#include "services/Servizi.h"
#include "ui/FinestraInformazioni.h"
#include "ui/FinestraPrestiti.h"
#include "ui/FinestraTrova.h"
#include "ui/Form1.h"
#include "ui/ProtezioneModifiche.h"

#include <optional>
#include <string>

namespace brenvalo {

// The main window with everything it runs, wired together over one record
// store, one data channel and the desktop services.
class Programma {
public:
    // cartellaRecupero: where the recovery copies of unsaved changes go;
    // empty keeps none.
    Programma(Schedario& schedario, CanaleDati& canale, Servizi& servizi,
              std::string cartellaRecupero);

    // The start-up step, then the window on screen; a failed start-up load
    // is reported once the window shows, then a recovery copy offered.
    void Avvia();

    ModelloForm1& modello() { return m_modello; }
    Form1& form1() { return m_form1; }

private:
    ModelloForm1 m_modello;
    Recupero m_recupero;
    ComandiFile m_file;
    ComandiRecord m_record;
    FinestraTrova m_trova;
    Ricerca m_ricerca;
    FinestraInformazioni m_informazioni;
    ComandiPrestiti m_prestiti;
    FinestraPrestiti m_finestraPrestiti;
    Form1 m_form1;
    // Only where the recovery copies have a folder.
    std::optional<ProtezioneModifiche> m_protezione;
};

} // namespace brenvalo
