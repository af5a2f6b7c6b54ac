#include "ui/finestre/FinestraInformazioni.h"

#include "ui/comune/Moduli.h"
#include "ui/comune/ModuloWeb.h"
#include "ui/finestre/FormInformazioni.h"
#include "ui/finestre/ModuloWebCaricato.h"

#include <QMessageBox>

namespace brenvalo {

FinestraInformazioni::FinestraInformazioni() = default;

FinestraInformazioni::~FinestraInformazioni()
{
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

FormInformazioni* FinestraInformazioni::Finestra() const
{
    return m_form;
}

void FinestraInformazioni::Label2Click()
{
    if (!m_moduloWeb)
        m_moduloWeb = CaricaModuloWeb(CartelleModuli());
    if (!m_moduloWeb) {
        QMessageBox::critical(m_form, QStringLiteral("Errore"),
                              QStringLiteral("Impossibile mostrare la pagina delle pubblicazioni: "
                                             "il modulo per le pagine web (brenvalo_web) manca "
                                             "o non si può caricare."));
        return;
    }
    m_moduloWeb->MostraFormWeb();
}

} // namespace brenvalo
