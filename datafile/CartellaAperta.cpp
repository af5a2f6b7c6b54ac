// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafile/CartellaAperta.h"

#include "datafile/ChiamateSistema.h"
#include "datafile/Sistema.h"

#include <tuple>

namespace brenvalo {

CartellaAperta CartellaAperta::DiLavoro()
{
    Descrittore cartella;
    // Failing, the handle stays empty, which the callers test.
    std::ignore = sistema::ApriCartellaDiLavoro(cartella);
    return CartellaAperta(std::move(cartella));
}

CodiceErrore CartellaAperta::Rientra() const
{
    if (!m_cartella)
        return ErrPercorsoNonTrovato;
    return CodiceDa(sistema::Rientra(m_cartella), Fase::Apertura);
}

} // namespace brenvalo
