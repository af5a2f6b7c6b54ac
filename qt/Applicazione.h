// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace brenvalo {

// What every program of ours gives its application right after creating it:
// Qt in Italian (InstallaTraduzioni), the desktop entry its windows belong
// to, and the icon of every window.
void PreparaApplicazione();

} // namespace brenvalo
