/*
 * Gathers eight square resource pictures into one icon; Qt picks by the size asked for.
 */
#include "ui/comune/IconaProgramma.h"

namespace brenvalo {

QIcon IconaProgramma()
{
    QIcon icona;
    for (int lato : {16, 22, 24, 32, 48, 64, 128, 256})
        icona.addFile(QStringLiteral(":/programma/brenvalo-%1.png").arg(lato), QSize(lato, lato));
    return icona;
}

} // namespace brenvalo
