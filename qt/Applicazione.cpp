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

// Qt 6.4 reads the flag (IsEnabled, ScreenReaderEnabled) once, as it
// starts, through two calls that wait for their answers, and never watches
// it: a program started before the screen reader, or before the flag went
// on, stayed invisible to it, and Qt has no public way to join the bus
// later. Always on, as GTK's bridge joins, Qt skips the two calls and asks
// for the bus's address without waiting; the window's first paint does not
// wait for it.
void PreparaAccessibilita()
{
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

} // namespace brenvalo
