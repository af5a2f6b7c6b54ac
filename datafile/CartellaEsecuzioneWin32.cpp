// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafile/CartellaEsecuzione.h"

namespace brenvalo {

// Qt on Windows keeps no runtime folder: nothing to prepare.
void PreparaCartellaEsecuzione() {}

} // namespace brenvalo
