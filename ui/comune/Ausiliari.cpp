/*
 * Builds a helper's path from the program's own folder, whatever the working directory, with any
 * ".." steps resolved.
 */
#include "ui/comune/Ausiliari.h"

#include <QCoreApplication>
#include <QDir>

namespace brenvalo {

QString PercorsoAusiliario(const QString& nome)
{
    const QDir programma(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(
        programma.filePath(QStringLiteral(BRENVALO_CARTELLA_AUSILIARI "/") + nome));
}

} // namespace brenvalo
