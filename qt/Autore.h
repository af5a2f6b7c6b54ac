// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace brenvalo {

// The maker of the program, as the About box and the web page window show it.
inline constexpr char NomeAutore[] = "Edizioni Brenvalo";
inline constexpr char EmailAutore[] = "info@brenvalo.it";
inline constexpr char IndirizzoPubblicazioni[] = "https://www.brenvalo.it/edizioni.html";

} // namespace brenvalo
