#include "ui/web/ModuloWebQt.h"

#include "ui/web/FormWeb.h"

#include <QCoreApplication>
#include <QOpenGLContext>

// Exported by Qt GUI but declared only in its private headers; the web
// engine itself reaches it the same way.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace brenvalo {

namespace {

// The web engine draws through a context shared with the application's.
// Qt makes it at start when asked (Qt::AA_ShareOpenGLContexts), which would
// load the whole OpenGL stack into every start; the module makes it on its
// first load instead, before any web engine object exists.
void PreparaContestoCondiviso()
{
    if (QOpenGLContext::globalShareContext())
        return;
    auto* contesto = new QOpenGLContext(qApp);
    contesto->create();
    qt_gl_set_global_share_context(contesto);
}

} // namespace

ModuloWebQt::ModuloWebQt()
{
    PreparaContestoCondiviso();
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
