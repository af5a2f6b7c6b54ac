// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/FinestraSecondaria.h"

#include <QWidget>

namespace brenvalo {

void ImpostaFinestraSecondaria(QWidget& finestra)
{
    finestra.setAttribute(Qt::WA_DeleteOnClose);
    finestra.setAttribute(Qt::WA_QuitOnClose, false);
}

} // namespace brenvalo
