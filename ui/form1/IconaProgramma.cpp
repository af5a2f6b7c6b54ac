// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/form1/IconaProgramma.h"

namespace brenvalo {

QIcon IconaProgramma()
{
    QIcon propria;
    // The size given with each file lets Qt choose one before opening any.
    for (int lato : {16, 22, 24, 32, 48, 64, 128, 256})
        propria.addFile(QStringLiteral(":/programma/brenvalo-%1.png").arg(lato), QSize(lato, lato));
    // A theme icon replaces the own pictures altogether; they do not fill in sizes it lacks.
    return QIcon::fromTheme(QStringLiteral("brenvalo"), propria);
}

} // namespace brenvalo
