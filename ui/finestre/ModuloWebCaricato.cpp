/*
 * Searches for brenvalo_web; a plugin without the ModuloWeb interface is passed over for the next
 * folder.
 */
#include "ui/finestre/ModuloWebCaricato.h"

#include "ui/comune/Moduli.h"
#include "ui/comune/ModuloWeb.h"

namespace brenvalo {

ModuloWeb* CaricaModuloWeb(const QStringList& cartelle)
{
    return CaricaModulo<ModuloWeb>(QStringLiteral("brenvalo_web"), cartelle);
}

} // namespace brenvalo
