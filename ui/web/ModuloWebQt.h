#pragma once

#include "ui/comune/ModuloWeb.h"

#include <QObject>
#include <QPointer>

namespace brenvalo {

class FormWeb;

// The module's entry point: keeps the one web page window.
class ModuloWebQt : public QObject, public ModuloWeb {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BRENVALO_MODULO_WEB_IID)
    Q_INTERFACES(brenvalo::ModuloWeb)

public:
    ModuloWebQt();
    ~ModuloWebQt() override;

    void MostraFormWeb() override;

private:
    QPointer<FormWeb> m_formWeb;
};

} // namespace brenvalo
