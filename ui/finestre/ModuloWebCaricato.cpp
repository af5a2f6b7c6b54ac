#include "ModuloWebCaricato.h"

#include "Moduli.h"
#include "ModuloWeb.h"

namespace brenvalo {

ModuloWeb* CaricaModuloWeb(const QStringList& cartelle)
{
    return CaricaModulo<ModuloWeb>(QStringLiteral("brenvalo_web"), cartelle);
}

} // namespace brenvalo
