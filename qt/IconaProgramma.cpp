// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/IconaProgramma.h"

namespace brenvalo {

QIcon IconaProgramma()
{
    QIcon icona;
    for (int lato : {16, 32})
        icona.addFile(QStringLiteral(":/programma/brenvalo-%1.png").arg(lato), QSize(lato, lato));
    return icona;
}

} // namespace brenvalo
