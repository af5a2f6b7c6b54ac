#pragma once

#include "Servizi.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QPrinter;

namespace brenvalo {

// The common dialog over Qt's own (non-native) file dialog and the print
// dialog, so it behaves the same on every desktop.
class CommonDialogQt : public CommonDialog {
public:
    // stampante gives the printer the printer dialog sets up.
    explicit CommonDialogQt(std::function<QPrinter&()> stampante);

    void ImpostaFinestra(QWidget* finestra) { m_finestra = finestra; }

    int ShowOpen() override;
    int ShowSave() override;
    int ShowPrinter() override;

private:
    int MostraFile(bool salva);

    std::function<QPrinter&()> m_stampante;
    QPointer<QWidget> m_finestra;
};

} // namespace brenvalo
