// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace brenvalo {

// Makes Qt Italian whatever the desktop's language: the default locale, Qt's
// own Italian catalogue when installed (the standard buttons read Sì, No,
// Annulla) and the few texts it lacks. Every program of ours calls it right
// after creating its application.
void InstallaTraduzioni();

} // namespace brenvalo
