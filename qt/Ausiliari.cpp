// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Ausiliari.h"

#include <QCoreApplication>
#include <QDir>

namespace brenvalo {

// Joins a helper's name to a build-time folder taken from the program's own directory; cleanPath
// tidies the text without checking the disk.
QString PercorsoAusiliario(const QString& nome)
{
    const QDir programma(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(
        programma.filePath(QStringLiteral(BRENVALO_CARTELLA_AUSILIARI "/") + nome));
}

} // namespace brenvalo
