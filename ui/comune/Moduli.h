#pragma once

#include <QObject>
#include <QStringList>

namespace brenvalo {

// Where the program's modules may be: the folder the build tree and an
// install share relative to the program, then the program's own folder.
QStringList CartelleModuli();

// The instance of the module nome (its file name without the platform's
// prefix and suffix) in cartella; none when it is not there or cannot be loaded.
QObject* IstanzaModulo(const QString& cartella, const QString& nome);

// The module nome from the first folder that holds one with the interface I.
template <class I> I* CaricaModulo(const QString& nome, const QStringList& cartelle)
{
    for (const QString& cartella : cartelle)
        if (auto* modulo = qobject_cast<I*>(IstanzaModulo(cartella, nome)))
            return modulo;
    return nullptr;
}

} // namespace brenvalo
