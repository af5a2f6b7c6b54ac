// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace brenvalo {

// The path of the program's helper nome, in the folder the build tree and
// an install share relative to the program.
QString PercorsoAusiliario(const QString& nome);

} // namespace brenvalo
