// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCursor>
#include <QIcon>

namespace brenvalo {

// The 32 x 32 search picture: the results window's icon and the About box's Image1.
QIcon IconaTrova();

// The pointing hand over the About box's credit line.
QCursor CursoreMano();

} // namespace brenvalo
