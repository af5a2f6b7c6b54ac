// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace brenvalo {

// The Unicode character of a Windows-1252 code, by the code page's own
// table: ASCII below 0x80, Latin-1 from 0xA0, and the five codes it leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) keeping their own value, as the
// window shows them.
char16_t Carattere1252(unsigned char codice);

} // namespace brenvalo
