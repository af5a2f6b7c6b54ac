// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace brenvalo {

// The desktop entry's name: Wayland desktops find the entry, and so the
// icon, of a running program by it.
inline constexpr char VoceDesktop[] = "it.brenvalo.Biblioteca";

} // namespace brenvalo
