// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/CodiceErrore.h"
#include "datafile/Descrittore.h"

#include <utility>

namespace brenvalo {

// A folder held open, so that the process can go back into it however it
// has been renamed or moved since.
class CartellaAperta {
public:
    CartellaAperta() = default;

    // The working folder; an empty one when it cannot be opened.
    static CartellaAperta DiLavoro();

    explicit operator bool() const { return static_cast<bool>(m_cartella); }

    // Makes it the working folder again. Fails when there is none, or when
    // its search permission has been withdrawn since.
    CodiceErrore Rientra() const;

private:
    explicit CartellaAperta(Descrittore cartella) : m_cartella(std::move(cartella)) {}

    Descrittore m_cartella;
};

} // namespace brenvalo
