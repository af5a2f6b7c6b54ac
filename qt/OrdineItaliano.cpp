// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/OrdineItaliano.h"

#include "qt/Codifica1252.h"

#include <QCollator>

namespace brenvalo {

// Compares two texts through a single Italian collator, built on the first call and kept for later
// ones; catalogue texts are decoded to QString first, so both functions give the same order.
int ConfrontaItaliano(const QString& a, const QString& b)
{
    static const QCollator ordine = [] {
        QCollator italiano{QLocale(QLocale::Italian, QLocale::Italy)};
        italiano.setCaseSensitivity(Qt::CaseInsensitive);
        return italiano;
    }();
    return ordine.compare(a, b);
}

int ConfrontaTestiItaliano(const Testo& a, const Testo& b)
{
    return ConfrontaItaliano(DecodificaTesto(a), DecodificaTesto(b));
}

} // namespace brenvalo
