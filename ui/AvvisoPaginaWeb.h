// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/Servizi.h"

#include <string>

namespace brenvalo {

// The notice that the publications page could not be shown, and why; the
// catalogue is not touched, so it is a notice, not an error.
inline void AvvisaPaginaNonMostrata(Servizi& servizi, const std::string& motivo)
{
    servizi.MostraMessaggio(TestoUtf8("Impossibile mostrare la pagina web. " + motivo), IconaAvviso,
                            PulsanteOk, "Informazioni");
}

} // namespace brenvalo
