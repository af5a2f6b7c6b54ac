// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafile/CartellaAperta.h"

#include <fcntl.h>
#include <unistd.h>

namespace brenvalo {

CartellaAperta CartellaAperta::DiLavoro()
{
    return CartellaAperta(Descrittore(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC)));
}

bool CartellaAperta::Rientra() const
{
    return m_cartella && ::fchdir(m_cartella.Fd()) == 0;
}

} // namespace brenvalo
