#pragma once

#include "services/Servizi.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace brenvalo {

class ModuloStampa;

// The common dialog over Qt's own (non-native) file dialog and the print
// dialog, so it behaves the same on every desktop.
class CommonDialogQt : public CommonDialog {
public:
    // stampa gives the printing module, none when it cannot be loaded.
    explicit CommonDialogQt(std::function<ModuloStampa*()> stampa);

    void ImpostaFinestra(QWidget* finestra) { m_finestra = finestra; }

    int ShowOpen() override;
    int ShowSave() override;
    int ShowPrinter() override;

private:
    int MostraFile(bool salva);

    std::function<ModuloStampa*()> m_stampa;
    QPointer<QWidget> m_finestra;
};

} // namespace brenvalo
