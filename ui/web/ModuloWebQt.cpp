#include "ModuloWebQt.h"

#include "FormWeb.h"

#include <QCoreApplication>

namespace brenvalo {

ModuloWebQt::ModuloWebQt()
{
    // The engine's profile goes away with the application: its page must go
    // first, while the event loop still runs.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { delete m_formWeb; });
}

ModuloWebQt::~ModuloWebQt()
{
    delete m_formWeb;
}

void ModuloWebQt::MostraFormWeb()
{
    if (m_formWeb) {
        m_formWeb->show();
        m_formWeb->raise();
        m_formWeb->activateWindow();
        return;
    }
    m_formWeb = new FormWeb;
    m_formWeb->showMaximized();
}

} // namespace brenvalo
