#include "ui/comune/Moduli.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace brenvalo {

QStringList CartelleModuli()
{
    const QDir programma(QCoreApplication::applicationDirPath());
    return {QDir::cleanPath(programma.filePath(QStringLiteral(BRENVALO_CARTELLA_MODULI))),
            programma.path()};
}

QObject* IstanzaModulo(const QString& cartella, const QString& nome)
{
    // The loader finds the platform's file name (libnome.so) itself.
    QPluginLoader caricatore(QDir(cartella).filePath(nome));
    return caricatore.instance();
}

} // namespace brenvalo
