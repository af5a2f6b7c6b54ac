/*
 * Offers printing as a Qt plugin: the dialog sets up the same printer that later pages go to.
 */
#pragma once

#include "services/qt/stampa/ModuloStampa.h"

#include <QObject>
#include <QPrinter>

namespace brenvalo {

// The module's entry point: keeps the program's one printer.
class ModuloStampaQt : public QObject, public ModuloStampa {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BRENVALO_MODULO_STAMPA_IID)
    Q_INTERFACES(brenvalo::ModuloStampa)

public:
    std::optional<int> MostraDialogoStampante(QWidget* genitore) override;
    bool StampaPagina(const QPixmap& immagine) override;
    // The reference holds only while this module object lives, as the printer is its member.
    QPrinter& Stampante() override { return m_stampante; }

private:
    QPrinter m_stampante{QPrinter::HighResolution};
};

} // namespace brenvalo
