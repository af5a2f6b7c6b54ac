// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ProcessoWeb.h"

#include "qt/ProgrammaWeb.h"
#include "ui/AvvisoPaginaWeb.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <cerrno>

#include <unistd.h>

namespace brenvalo {

namespace {

// The helper's time to close its window and the engine's processes once its
// input has ended; then it is killed.
constexpr int AttesaFine = 5000;

// The engine refuses to run its sandbox as root and aborts the helper. The
// page is remote content: switching the sandbox off is the user's choice,
// made with the engine's own variable, which the helper inherits.
bool SandboxRifiutata()
{
    return ::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
}

// Why the helper did not start. A folder on its path that this user may not
// enter hides it as surely as its absence, but asks for another remedy: the
// folder's permissions, not a reinstall.
std::string MotivoMancato(const QString& programma)
{
    const std::string percorso = QDir::toNativeSeparators(programma).toStdString();
    const QStringList parti = QDir::cleanPath(QDir(programma).absolutePath()).split(u'/');
    QString cartella;
    for (qsizetype i = 0; i + 1 < parti.size(); ++i) {
        cartella = i == 0 ? QStringLiteral("/") : QDir(cartella).filePath(parti[i]);
        if (::access(QFile::encodeName(cartella).constData(), X_OK) != 0 && errno == EACCES)
            return "Il programma " + percorso + " non è raggiungibile: i permessi della cartella " +
                   QDir::toNativeSeparators(cartella).toStdString() +
                   " non consentono di accedervi.";
    }
    return "Il programma " + percorso + " manca o non si può avviare.";
}

std::string MotivoUscita(int codice, QProcess::ExitStatus stato)
{
    if (stato == QProcess::CrashExit)
        return "Il programma che la mostra si è interrotto prima di aprire la finestra.";
    return "Il programma che la mostra è terminato prima di aprire la finestra (codice di uscita " +
           std::to_string(codice) + ").";
}

} // namespace

ProcessoWeb::ProcessoWeb(Servizi& servizi, QString programma)
    : m_servizi(servizi), m_programma(std::move(programma))
{
}

ProcessoWeb::~ProcessoWeb()
{
    if (!m_processo)
        return;
    m_processo->disconnect();
    m_processo->closeWriteChannel();
    // Still running after the wait, it is killed as the process object goes.
    m_processo->waitForFinished(AttesaFine);
}

void ProcessoWeb::Mostra()
{
    if (m_processo) {
        m_processo->write(QByteArray(RichiestaMostra) + '\n');
        return;
    }
    if (SandboxRifiutata()) {
        Segnala("La pagina web non si apre quando il programma è eseguito come amministratore "
                "(root).");
        return;
    }
    Avvia();
}

void ProcessoWeb::Avvia()
{
    m_mostrata = false;
    m_processo = std::make_unique<QProcess>();
    QProcess* processo = m_processo.get();
    // The engine's messages go where this program's go.
    processo->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(processo, &QProcess::readyReadStandardOutput, processo,
                     [this] { LeggiAvvisi(); });
    QObject::connect(processo, &QProcess::errorOccurred, processo,
                     [this](QProcess::ProcessError errore) {
                         if (errore == QProcess::FailedToStart)
                             Terminato(MotivoMancato(m_programma));
                     });
    QObject::connect(processo, &QProcess::finished, processo,
                     [this](int codice, QProcess::ExitStatus stato) {
                         LeggiAvvisi();
                         Terminato(m_mostrata ? std::string() : MotivoUscita(codice, stato));
                     });
    // The path as an argument of its own, through no shell.
    processo->start(m_programma, {});
}

void ProcessoWeb::LeggiAvvisi()
{
    while (m_processo->canReadLine())
        if (m_processo->readLine().trimmed() == AvvisoMostrata)
            m_mostrata = true;
}

void ProcessoWeb::Terminato(const std::string& motivo)
{
    // Reached from the process's own signals: it goes once they return.
    QProcess* processo = m_processo.release();
    processo->disconnect();
    processo->deleteLater();
    if (!motivo.empty())
        Segnala(motivo);
}

void ProcessoWeb::Segnala(const std::string& motivo)
{
    AvvisaPaginaNonMostrata(m_servizi, motivo);
}

} // namespace brenvalo
