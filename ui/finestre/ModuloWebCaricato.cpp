#include "ModuloWebCaricato.h"

#include "ModuloWeb.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace brenvalo {

QStringList CartelleModuloWeb()
{
    const QDir programma(QCoreApplication::applicationDirPath());
    return {QDir::cleanPath(programma.filePath(QStringLiteral(BRENVALO_CARTELLA_MODULI))),
            programma.path()};
}

ModuloWeb* CaricaModuloWeb(const QStringList& cartelle)
{
    for (const QString& cartella : cartelle) {
        // The loader finds the platform's file name (libbrenvalo_web.so) itself.
        QPluginLoader caricatore(QDir(cartella).filePath(QStringLiteral("brenvalo_web")));
        if (auto* modulo = qobject_cast<ModuloWeb*>(caricatore.instance()))
            return modulo;
    }
    return nullptr;
}

} // namespace brenvalo
