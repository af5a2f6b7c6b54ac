/*
 * Makes closing delete the window, so a kept pointer must notice, as QPointer does.
 */
#include "ui/comune/FinestraSecondaria.h"

#include <QWidget>

namespace brenvalo {

void ImpostaFinestraSecondaria(QWidget& finestra)
{
    finestra.setAttribute(Qt::WA_DeleteOnClose);
    finestra.setAttribute(Qt::WA_QuitOnClose, false);
}

} // namespace brenvalo
