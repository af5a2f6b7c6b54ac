#pragma once

#include "CanaleDati.h"
#include "Servizi.h"

class QWidget;

namespace brenvalo {

// The desktop services over Qt widgets. (Declaration to be completed.)
class ServiziQt : public Servizi {
public:
    explicit ServiziQt(Canale& canaleDati);

    // The window that StampaFinestra prints and that owns the dialogs.
    void ImpostaFinestraPrincipale(QWidget* form1);
};

// Installs Qt's own Italian translations, when installed, so that the
// standard buttons read Sì, No, Annulla.
void InstallaTraduzioni();

} // namespace brenvalo
