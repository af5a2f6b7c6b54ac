// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "comandi/ModelloForm1.h"
#include "services/Servizi.h"

#include <optional>

namespace brenvalo {

// What Trova needs of the results window FormTrova and its list ListTrova.
class ElencoTrova {
public:
    virtual ~ElencoTrova() = default;
    // Creates the window, hidden, unless it exists.
    virtual void CreaSeAssente() = 0;
    virtual void Svuota() = 0;
    // The list keeps its entries sorted by itself.
    virtual void Aggiungi(const Testo& titolo) = 0;
    virtual void Mostra() = 0;
    // Takes every entry of this title out of the list.
    virtual void Rimuovi(const Testo& titolo) = 0;
};

// Strumenti > Trova and the double-click on a result.
class Ricerca {
public:
    Ricerca(ModelloForm1& form, Servizi& servizi, ElencoTrova& elenco);

    void Trova();
    // voce: the text of the selected entry, none when nothing is selected.
    void ListTrovaDblClick(const std::optional<Testo>& voce);

private:
    ModelloForm1& m_form;
    Servizi& m_servizi;
    ElencoTrova& m_elenco;
};

} // namespace brenvalo
