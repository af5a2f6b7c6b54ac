// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Applicazione.h"

#include "qt/IconaProgramma.h"
#include "qt/Traduzioni.h"
#include "qt/VoceDesktop.h"

#include <QGuiApplication>

namespace brenvalo {

void PreparaApplicazione()
{
    InstallaTraduzioni();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(VoceDesktop));
    QGuiApplication::setWindowIcon(IconaProgramma());
}

} // namespace brenvalo
