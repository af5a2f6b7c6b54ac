// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Caratteri.h"

#include <QStringList>

namespace brenvalo {

// Builds fonts that ask for the wanted family first, then for the substitutes in the order listed;
// CarattereMsSansSerif adds only size and weight to that.
QFont CarattereClassico(const QString& famiglia, double punti)
{
    QFont carattere(famiglia);
    carattere.setFamilies({famiglia, QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                           QStringLiteral("Nimbus Sans")});
    carattere.setStyleHint(QFont::SansSerif);
    // The size stays fractional because setPointSize takes whole points and would lose the 8.25.
    carattere.setPointSizeF(punti);
    return carattere;
}

QFont CarattereMsSansSerif(bool grassetto)
{
    QFont carattere = CarattereClassico(QStringLiteral("MS Sans Serif"), 8.25);
    carattere.setBold(grassetto);
    return carattere;
}

} // namespace brenvalo
