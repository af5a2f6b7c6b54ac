// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Scheda.h"

#include <QString>

namespace brenvalo {

// The order an Italian reader expects of titles and names: without regard to
// case, an accented letter in its letter's place. Negative, zero or positive.
int ConfrontaItaliano(const QString& a, const QString& b);
// The same for the catalogue's texts.
int ConfrontaTestiItaliano(const Testo& a, const Testo& b);

} // namespace brenvalo
