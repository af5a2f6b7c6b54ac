// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/CodiceErrore.h"

#include <string>
#include <string_view>

namespace brenvalo {

// Writes dati to a file that is not the catalogue (an export), on a channel
// of its own, so the data file's channel is never involved. The bytes take
// the file's name only once they are all on disk, as a save's do; a file
// that could only be rewritten in place is refused rather than left cut
// short, and no backup is kept.
CodiceErrore ScriviFileEsportato(const std::string& percorso, std::string_view dati);

} // namespace brenvalo
