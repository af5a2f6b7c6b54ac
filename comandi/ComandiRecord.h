// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "comandi/ComandiFile.h"
#include "comandi/ModelloForm1.h"
#include "services/Servizi.h"

namespace brenvalo {

// The record commands of the main window: the File items Nuovo and Esci,
// the Strumenti items Visualizza and Inserisci, and the five buttons.
class ComandiRecord {
public:
    ComandiRecord(ModelloForm1& form, ComandiFile& file, Servizi& servizi);

    void Nuovo();
    void Visualizza();
    void Inserisci();
    void Ok();
    void Cancella();
    void Elimina();
    void Prec();
    void Succ();
    void Esci();
    // The close box of the main window; true when the window may close.
    bool ChiudiFinestra();

private:
    // The data channel a failed start-up load left open goes with the program.
    void Termina();

    ModelloForm1& m_form;
    ComandiFile& m_file;
    Servizi& m_servizi;
};

} // namespace brenvalo
