#pragma once

#include "ui/comune/Moduli.h"

#include <QPointer>
#include <QStringList>

namespace brenvalo {

class FormInformazioni;
class ModuloWeb;
class Servizi;

// The About box FormInformazioni, at most once; its credit line opens the
// web page window, whose module is loaded on the first click.
class FinestraInformazioni {
public:
    // cartelleModuli: where to look for the web page module.
    explicit FinestraInformazioni(Servizi& servizi, QStringList cartelleModuli = CartelleModuli());
    ~FinestraInformazioni();
    FinestraInformazioni(const FinestraInformazioni&) = delete;
    FinestraInformazioni& operator=(const FinestraInformazioni&) = delete;

    // Shows the About box, creating it unless it exists.
    void Mostra();

private:
    void Label2Click();

    Servizi& m_servizi;
    QStringList m_cartelleModuli;
    QPointer<FormInformazioni> m_form;
    ModuloWeb* m_moduloWeb = nullptr;
};

} // namespace brenvalo
