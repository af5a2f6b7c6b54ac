// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ProtezioneModifiche.h"

#include "comandi/ComandiFile.h"
#include "comandi/ComandiRecord.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSessionManager>

#ifndef _WIN32
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#endif

#include <cstdlib>

namespace brenvalo {

namespace {

// The commands whose changes an exit() while the windows run must keep.
ComandiFile* g_allUscita = nullptr;

// Qt's xcb plugin ends the program with exit(1) when the connection to the
// X server breaks (right after its warning "The X11 connection broke"), from
// inside the event loop: exit runs this while the windows and the model
// still live. The copy needs nothing of Qt. An ordinary end has destroyed
// the protection before.
void AllUscita()
{
    if (g_allUscita)
        g_allUscita->AggiornaRecupero(false);
}

#ifndef _WIN32
constexpr int Segnali[] = {SIGTERM, SIGHUP, SIGINT};

// The write end of the pipe, for the handler.
volatile sig_atomic_t g_scrittura = -1;

void GestoreSegnale(int numero)
{
    const int salvato = errno;
    const unsigned char byte = static_cast<unsigned char>(numero);
    if (g_scrittura >= 0) {
        // A full pipe already holds a byte that wakes the loop.
        [[maybe_unused]] const ssize_t scritto = ::write(g_scrittura, &byte, 1);
    }
    errno = salvato;
}

void Gestisci(void (*gestore)(int))
{
    struct sigaction azione {};
    azione.sa_handler = gestore;
    sigemptyset(&azione.sa_mask);
    azione.sa_flags = SA_RESTART;
    for (const int segnale : Segnali)
        ::sigaction(segnale, &azione, nullptr);
}
#endif

bool Input(QEvent::Type tipo)
{
    switch (tipo) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonRelease:
    case QEvent::InputMethod:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

ProtezioneModifiche::ProtezioneModifiche(ComandiFile& file, ComandiRecord& record)
    : m_file(file), m_record(record)
{
    m_attesa.setSingleShot(true);
    m_attesa.setInterval(1000);
    // A failure is told, but not over another dialog: a later write will.
    connect(&m_attesa, &QTimer::timeout, this,
            [this] { m_file.AggiornaRecupero(!QApplication::activeModalWidget()); });
    QCoreApplication::instance()->installEventFilter(this);
    g_allUscita = &m_file;
    static const bool registrata = std::atexit(AllUscita) == 0;
    static_cast<void>(registrata);

#ifndef _WIN32
    if (::pipe2(m_tubo, O_CLOEXEC | O_NONBLOCK) == 0) {
        g_scrittura = m_tubo[1];
        m_notifica = new QSocketNotifier(m_tubo[0], QSocketNotifier::Read, this);
        connect(m_notifica, &QSocketNotifier::activated, this,
                &ProtezioneModifiche::SegnaleRicevuto);
        Gestisci(GestoreSegnale);
    }
#endif
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::commitDataRequest, this,
                &ProtezioneModifiche::RichiestaDellaSessione);
}

ProtezioneModifiche::~ProtezioneModifiche()
{
    g_allUscita = nullptr;
#ifndef _WIN32
    if (m_tubo[0] < 0)
        return;
    Gestisci(SIG_DFL);
    g_scrittura = -1;
    ::close(m_tubo[0]);
    ::close(m_tubo[1]);
#endif
}

bool ProtezioneModifiche::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (Input(evento->type()))
        m_attesa.start();
    return QObject::eventFilter(oggetto, evento);
}

#ifndef _WIN32
// The changes are kept, then the program ends as the signal asked, with the
// status a shell gives a process ended by it.
void ProtezioneModifiche::SegnaleRicevuto()
{
    unsigned char numero = 0;
    if (::read(m_tubo[0], &numero, 1) != 1)
        return;
    m_file.AggiornaRecupero(false);
    QCoreApplication::exit(128 + numero);
}
#endif

void ProtezioneModifiche::RichiestaDellaSessione(QSessionManager& sessione)
{
    const bool interazione = sessione.allowsInteraction();
    if (!FineSessione(interazione))
        sessione.cancel();
    if (interazione)
        sessione.release();
}

bool ProtezioneModifiche::FineSessione(bool interazione)
{
    if (interazione)
        return m_record.ChiudiFinestra();
    m_file.AggiornaRecupero(false);
    return true;
}

} // namespace brenvalo
