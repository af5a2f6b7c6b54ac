// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/CodiceErrore.h"
#include "services/Servizi.h"

#include <functional>
#include <string>
#include <string_view>

namespace brenvalo {

// Whether percorso ends in estensione (".dat"), whatever the case.
bool HaEstensione(const std::string& percorso, std::string_view estensione);

// The file dialog of Apri, Salva con nome and Esporta.
struct SceltaFile {
    bool salva = false;
    // ".dat": the dialog's default and filter, and the refusal's message.
    std::string estensione;
    // The name filled in at first; after a refusal, the refused one.
    std::string nome;
    // Runs before each dialog; gives the folder it opens in.
    std::function<std::string()> prima;
    // Runs after each dialog, whatever its outcome.
    std::function<void(CodiceErrore esito)> dopo;
    // Whether the path chosen will do.
    std::function<bool(const std::string& percorso)> accetta;
};

// Shows the dialog until it is cancelled or fails, whose code it returns,
// or gives a path that scelta accepts; after each refusal it says which
// extension the file needs and shows the dialog again. The choice is in
// servizi.CommonDialog1().
CodiceErrore ScegliConEstensione(Servizi& servizi, const SceltaFile& scelta);

} // namespace brenvalo
