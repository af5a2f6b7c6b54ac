// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafile/CartellaAperta.h"

#include "datafile/Sistema.h"

namespace brenvalo {

CartellaAperta CartellaAperta::DiLavoro()
{
    Descrittore cartella;
    sistema::ApriCartellaDiLavoro(cartella);
    return CartellaAperta(std::move(cartella));
}

bool CartellaAperta::Rientra() const
{
    return m_cartella && sistema::Rientra(m_cartella);
}

} // namespace brenvalo
