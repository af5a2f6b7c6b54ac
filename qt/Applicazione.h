// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace brenvalo {

// What every program of ours gives its application right after creating it:
// Qt in Italian (InstallaTraduzioni), the desktop entry its windows belong
// to, and the icon of every window.
void PreparaApplicazione();

// Before the application is created: the program joins the desktop's
// accessibility bus whenever there is one, so that a screen reader started
// before or after it, with the desktop's accessibility flag on or off,
// finds it.
void PreparaAccessibilita();

} // namespace brenvalo
