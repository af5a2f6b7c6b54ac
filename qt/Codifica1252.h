// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Scheda.h"

#include <QString>

namespace brenvalo {

// Where catalogue bytes (Windows-1252) meet Unicode: the field boxes, the
// search word and the results list, and nowhere else. The five bytes the
// code page leaves undefined decode to U+0081, U+008D, U+008F, U+0090,
// U+009D and encode back to themselves.
QString DecodificaTesto(const Testo& testo);

// Characters outside Windows-1252 would become 0x1A: the boxes' validator
// keeps them out, so every text a box holds encodes exactly.
Testo CodificaTesto(const QString& testo);

bool Rappresentabile(const QString& testo);

// How many of the five undefined codes the text holds.
qsizetype NonDefiniti(const QString& testo);

} // namespace brenvalo
