// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page window from the About box: starts the program's own path,
// opens the About box, clicks its credit line and prints the time until the
// helper's window first paints, the program's resident memory before the
// click and once the page has opened, and the helper's with the web engine's
// processes under it.
#include "bench/avvio/PrimoDisegno.h"
#include "qt/Ausiliari.h"
#include "qt/ProgrammaWeb.h"
#include "tests/web/Processi.h"
#include "ui/Avvio.h"
#include "ui/Programma.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include <unistd.h>

namespace {

using namespace brenvalo;

// The page's own loading goes on after the first paint; the memory is read
// once it has settled.
constexpr int AttesaPagina = 3000;

double MiB(long kB)
{
    return double(kB) / 1024;
}

QWidget* FinestraDiNome(const QString& nome)
{
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (finestra->objectName() == nome)
            return finestra;
    return nullptr;
}

void Fallisci(const char* perche)
{
    std::fprintf(stderr, "%s\n", perche);
    QCoreApplication::exit(1);
}

// The helper announces its window's first paint on its standard output,
// which the program reads: the first output to reach the program's helper
// process marks the paint. The process object shows itself to this filter
// as it gets its first child, while it starts.
class Misura : public QObject {
public:
    void Clic(QLabel& label2)
    {
        m_primaKiB = prova::CampoStato(::getpid(), "VmRSS");
        qApp->installEventFilter(this);
        m_orologio.start();
        QTest::mouseClick(&label2, Qt::LeftButton);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        auto* processo = qobject_cast<QProcess*>(oggetto);
        if (evento->type() == QEvent::ChildAdded && processo) {
            qApp->removeEventFilter(this);
            connect(
                processo, &QProcess::readyReadStandardOutput, this, [this] { Dipinta(); },
                Qt::SingleShotConnection);
        }
        return false;
    }

private:
    void Dipinta()
    {
        m_dipintaMs = double(m_orologio.nsecsElapsed()) / 1e6;
        QTimer::singleShot(AttesaPagina, this, [this] { Riferisci(); });
    }

    void Riferisci()
    {
        const QString aiutante =
            QFileInfo(PercorsoAusiliario(NomeProgrammaWeb)).canonicalFilePath();
        pid_t pid = 0;
        for (pid_t figlio : prova::Figli(::getpid()))
            if (prova::Eseguibile(figlio) == aiutante)
                pid = figlio;
        if (pid == 0)
            return Fallisci("the helper is not running");
        if (prova::HaMappato(::getpid(), "libQt6WebEngine"))
            return Fallisci("the program has loaded the web engine");
        long motoreKiB = 0;
        for (pid_t processo : prova::Discendenti(pid))
            motoreKiB += prova::CampoStato(processo, "VmRSS");
        const long dopoKiB = prova::CampoStato(::getpid(), "VmRSS");
        std::printf("web page window's first paint %.1f ms after the click\n"
                    "program: VmRSS %.1f MiB before the click, %.1f MiB with the page open "
                    "(%+.2f MiB), VmHWM %.1f MiB, no web engine loaded\n"
                    "helper: VmRSS %.1f MiB, the web engine's %zu processes under it %.1f MiB\n",
                    m_dipintaMs, MiB(m_primaKiB), MiB(dopoKiB), MiB(dopoKiB - m_primaKiB),
                    MiB(prova::CampoStato(::getpid(), "VmHWM")),
                    MiB(prova::CampoStato(pid, "VmRSS")), prova::Discendenti(pid).size(),
                    MiB(motoreKiB));
        QCoreApplication::quit();
    }

    QElapsedTimer m_orologio;
    long m_primaKiB = 0;
    double m_dipintaMs = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    Misura misura;
    return EseguiProgramma(argc, argv, [&](Programma& programma) {
        // Without the helper's announcement within this time the window did
        // not show.
        QTimer::singleShot(60000, qApp, [] { Fallisci("no web page window within 60 s"); });
        bench::DopoIlPrimoDisegno(programma.form1(), [&] {
            programma.form1().findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
            QCoreApplication::sendPostedEvents();
            QWidget* informazioni = FinestraDiNome(QStringLiteral("FormInformazioni"));
            if (!informazioni)
                return Fallisci("the About box did not open");
            bench::DopoIlPrimoDisegno(*informazioni, [&, informazioni] {
                auto* label2 = informazioni->findChild<QLabel*>(QStringLiteral("Label2"));
                if (!label2)
                    return Fallisci("no Label2 in the About box");
                misura.Clic(*label2);
            });
        });
    });
}
