#pragma once

#include "Scheda.h"

#include <optional>
#include <string_view>

namespace brenvalo {

// The dialog services speak UTF-8, the catalogue Windows-1252. Gives none for
// malformed UTF-8 and for a character the code page cannot hold, which no
// catalogue text can contain. The five codes the code page leaves undefined
// stand for U+0081, U+008D, U+008F, U+0090 and U+009D, as on Windows.
std::optional<Testo> Utf8InCp1252(std::string_view utf8);

} // namespace brenvalo
