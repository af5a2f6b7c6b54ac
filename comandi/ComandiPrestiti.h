// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "comandi/ModelloForm1.h"
#include "comandi/RegistroPrestiti.h"
#include "services/DocumentoElenco.h"
#include "services/Servizi.h"

#include <functional>
#include <string>

namespace brenvalo {

// What the loans window and File > Esporta run: opening a book of the list
// in the main window, printing the list, exporting the list or the whole
// catalogue to a spreadsheet file.
class ComandiPrestiti {
public:
    ComandiPrestiti(ModelloForm1& form, Servizi& servizi) : m_form(form), m_servizi(servizi) {}

    // Shows the book of riga in the main window, as opening a search result
    // does. False, after saying so, when the catalogue no longer has that
    // book on loan: the list is then out of date.
    bool Apri(const RigaPrestito& riga);
    // The list as shown, through the printer dialog; perClasse: one class a page.
    void StampaElenco(const RegistroPrestiti& registro, bool perClasse, Data oggi);
    void EsportaCatalogo();
    void EsportaElenco(const RegistroPrestiti& registro);

private:
    void Esporta(const std::string& nome, const std::function<std::string()>& componi);

    ModelloForm1& m_form;
    Servizi& m_servizi;
};

// The record that holds the book of riga on loan now: its own when it still
// bears the row's title and author, else the first such record whose pupil
// is the row's (records move as others are added or deleted); 0 for none.
std::int16_t RecordDelPrestito(const Schedario& schedario, const RigaPrestito& riga);

// The printed list: the rows as shown, or in one group a class, the classes
// in the list's order of texts, those without a class last.
DocumentoElenco ComponiElenco(const RegistroPrestiti& registro, bool perClasse, Data oggi);

// The text a late book's return date shows, in the window and on paper.
std::string RientroMostrato(const RigaPrestito& riga);

std::string DataScritta(Data data);

} // namespace brenvalo
