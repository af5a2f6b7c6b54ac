/*
 * Opens the About box and, from a click in it, the web page window. Mostra creates the box and
 * ties its signal to Label2Click, which loads the web module. Closing the box deletes it and
 * clears the QPointer m_form, so the next Mostra builds a new one.
 */
#include "ui/finestre/FinestraInformazioni.h"

#include "services/Servizi.h"
#include "ui/comune/ModuloWeb.h"
#include "ui/finestre/FormInformazioni.h"
#include "ui/finestre/ModuloWebCaricato.h"

namespace brenvalo {

FinestraInformazioni::FinestraInformazioni(Servizi& servizi, QStringList cartelleModuli)
    : m_servizi(servizi), m_cartelleModuli(std::move(cartelleModuli))
{
}

FinestraInformazioni::~FinestraInformazioni()
{
    // Null if the user has closed the box; otherwise this also ends the connection whose lambda
    // holds this.
    delete m_form;
}

void FinestraInformazioni::Mostra()
{
    if (!m_form) {
        m_form = new FormInformazioni;
        QObject::connect(m_form, &FormInformazioni::Label2Click, [this] { Label2Click(); });
    }
    m_form->show();
    m_form->raise();
    m_form->activateWindow();
}

void FinestraInformazioni::Label2Click()
{
    // A failed load leaves the pointer null, so the next click tries again.
    if (!m_moduloWeb)
        m_moduloWeb = CaricaModuloWeb(m_cartelleModuli);
    if (!m_moduloWeb) {
        m_servizi.MostraMessaggio("Impossibile mostrare la pagina delle pubblicazioni: il modulo "
                                  "per le pagine web (brenvalo_web) manca o non si può caricare.",
                                  IconaErrore, PulsanteOk, "Errore");
        return;
    }
    m_moduloWeb->MostraFormWeb();
}

} // namespace brenvalo
