// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

namespace brenvalo {

// The fonts of old Windows desktops are rarely installed. The Arial-metric
// families keep the texts within the boxes their layouts give them, where
// the system's sans serif is wider.
QFont CarattereClassico(const QString& famiglia, double punti);

// "MS Sans Serif" 8.25 pt, the font of the windows' buttons and labels.
QFont CarattereMsSansSerif(bool grassetto);

} // namespace brenvalo
