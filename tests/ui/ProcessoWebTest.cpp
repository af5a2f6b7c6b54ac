// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ProcessoWeb.h"
#include "qt/Ausiliari.h"
#include "qt/Autore.h"
#include "qt/ProgrammaWeb.h"
#include "tests/support/comandi/ServiziFinti.h"
#include "tests/support/qt/Aiuti.h"
#include "tests/web/Processi.h"
#include "tests/web/SchermoX.h"
#include "tests/web/ServerPagina.h"
#include "ui/FinestraInformazioni.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <optional>

#include <unistd.h>

namespace brenvalo {
namespace {

using prova::SchermoX;

constexpr int AttesaMassima = 30000;

const QString TitoloFormWeb = QString::fromUtf8(NomeAutore) + " - Pubblicazioni didattiche";

// The message for a web page window that could not be shown, as ServiziFinti
// logs it.
std::string Avviso(const std::string& motivo)
{
    return "MostraMessaggio(\"Impossibile mostrare la pagina web. " + motivo +
           "\", IconaAvviso, PulsanteOk, \"Informazioni\")";
}

// The browser, which the page paints, ends 7 pixels (100 twips) short of the
// window's right edge and reaches its bottom: the strip beside it shows the
// window's own background. Without a window manager the outer size is the
// client size.
bool SecondoLaRegola(const QImage& immagine)
{
    const int larghezza = immagine.width();
    if (larghezza < 8)
        return false;
    const QRgb sfondo = immagine.pixel(larghezza - 1, 0);
    for (int y = 0; y < immagine.height(); ++y) {
        if (immagine.pixel(0, y) == sfondo || immagine.pixel(larghezza - 8, y) == sfondo)
            return false;
        for (int x = larghezza - 7; x < larghezza; ++x)
            if (immagine.pixel(x, y) != sfondo)
                return false;
    }
    return true;
}

// A program built beside this test.
QString Accanto(const char* nome)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(nome));
}

bool TuttiTerminati(const std::vector<pid_t>& processi)
{
    return std::all_of(processi.begin(), processi.end(), prova::Terminato);
}

// A stand-in for the helper: a shell script, executable or not.
QString Script(const QTemporaryDir& cartella, const QString& nome, const QByteArray& corpo,
               bool eseguibile = true)
{
    const QString percorso = cartella.filePath(nome);
    QFile file(percorso);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + corpo + "\n");
    file.close();
    QFile::Permissions permessi = QFile::ReadOwner | QFile::WriteOwner;
    if (eseguibile)
        permessi |= QFile::ExeOwner;
    EXPECT_TRUE(file.setPermissions(permessi));
    return percorso;
}

// Takes a variable out of the environment for one test.
class SenzaVariabile {
public:
    explicit SenzaVariabile(const char* nome) : m_nome(nome), m_valore(qgetenv(nome))
    {
        qunsetenv(nome);
    }
    ~SenzaVariabile()
    {
        if (!m_valore.isNull())
            qputenv(m_nome, m_valore);
    }

private:
    const char* m_nome;
    QByteArray m_valore;
};

struct FinestraWebAperta {
    pid_t pid = 0;
    SchermoX::Finestra finestra = 0;
};

// This process stands for the program: it links no web engine and shows the
// About box on scripted services. The helper is the real one, on the real X
// display, with this test's server as the engine's proxy, where the
// navigation to the maker's page shows as a CONNECT to its host.
class ProcessoWebTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "no X display: DISPLAY is not set";
        ASSERT_TRUE(m_proxy.isListening());
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
                "--proxy-server=127.0.0.1:" + QByteArray::number(m_proxy.serverPort()));
        schermo.emplace();
        // A message nobody expects is logged, for the test to see, rather
        // than thrown from inside the process's signals.
        servizi.Risposte = {RispostaOk};
    }

    void TearDown() override
    {
        informazioni.reset();
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", m_flagPrima);
    }

    // Opens the About box over the helper at programma.
    void ApriInformazioni(const QString& programma = PercorsoAusiliario(NomeProgrammaWeb))
    {
        informazioni = std::make_unique<FinestraInformazioni>(servizi, programma);
        informazioni->Mostra();
        informazioniForm = FinestraDiNome(QStringLiteral("FormInformazioni"));
        ASSERT_NE(informazioniForm, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(informazioniForm));
    }

    void ClicSulNomeDellAutore()
    {
        QTest::mouseClick(informazioniForm->findChild<QLabel*>(QStringLiteral("Label2")),
                          Qt::LeftButton);
    }

    // The real helpers that padre runs.
    static std::vector<pid_t> Aiutanti(pid_t padre = ::getpid())
    {
        const QString aiutante =
            QFileInfo(PercorsoAusiliario(NomeProgrammaWeb)).canonicalFilePath();
        std::vector<pid_t> trovati;
        for (pid_t figlio : prova::Figli(padre))
            if (prova::Eseguibile(figlio) == aiutante)
                trovati.push_back(figlio);
        return trovati;
    }

    // Waits for padre's one helper to show its one window with the page laid
    // out by the sizing rule.
    FinestraWebAperta AttendiFinestraWeb(pid_t padre = ::getpid())
    {
        FinestraWebAperta aperta;
        const bool mostrata = QTest::qWaitFor(
            [&] {
                const std::vector<pid_t> aiutanti = Aiutanti(padre);
                if (aiutanti.size() != 1 || !servizi.Chiamate.empty())
                    return !servizi.Chiamate.empty();
                const std::vector<SchermoX::Finestra> finestre = schermo->Finestre(aiutanti[0]);
                if (finestre.size() != 1)
                    return false;
                aperta = {aiutanti[0], finestre[0]};
                return SecondoLaRegola(schermo->Immagine(aperta.finestra));
            },
            AttesaMassima);
        EXPECT_TRUE(mostrata && servizi.Chiamate.empty())
            << "no web page window; messages: " << ::testing::PrintToString(servizi.Chiamate);
        return mostrata ? aperta : FinestraWebAperta{};
    }

    // The navigations to the maker's page so far.
    int Navigazioni() const
    {
        const QByteArray connessione =
            "CONNECT " + QUrl(QString::fromUtf8(IndirizzoPubblicazioni)).host().toUtf8() + ":443 ";
        return int(
            std::count_if(m_proxy.Richieste.begin(), m_proxy.Richieste.end(),
                          [&](const QByteArray& riga) { return riga.startsWith(connessione); }));
    }

    ServiziFinti servizi;
    std::optional<SchermoX> schermo;
    std::unique_ptr<FinestraInformazioni> informazioni;
    QWidget* informazioniForm = nullptr;

private:
    ServerPagina m_proxy{QStringLiteral("/"), QByteArray()};
    QByteArray m_flagPrima = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
};

TEST_F(ProcessoWebTest, firstClickShowsThePageMaximisedWithCaptionAndIcon)
{
    ApriInformazioni();
    EXPECT_TRUE(Aiutanti().empty());
    ClicSulNomeDellAutore();
    const FinestraWebAperta web = AttendiFinestraWeb();
    ASSERT_NE(web.finestra, 0u);

    EXPECT_EQ(schermo->Titolo(web.finestra), TitoloFormWeb);
    const QStringList stati = schermo->Stati(web.finestra);
    EXPECT_TRUE(stati.contains("_NET_WM_STATE_MAXIMIZED_HORZ") &&
                stati.contains("_NET_WM_STATE_MAXIMIZED_VERT"))
        << stati.join(' ').toStdString();
    EXPECT_EQ(schermo->Icona(web.finestra, 32),
              QImage(":/programma/brenvalo-32.png").convertToFormat(QImage::Format_ARGB32));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Navigazioni() == 1; }, AttesaMassima));
    // The program's own process never holds the engine.
    EXPECT_FALSE(prova::HaMappato(::getpid(), "libQt6WebEngine"));
    EXPECT_EQ(servizi.Chiamate, std::vector<std::string>{});
}

// As a window manager resizes it, or the user with the frame.
TEST_F(ProcessoWebTest, theBrowserFollowsOutsideResizes)
{
    ApriInformazioni();
    ClicSulNomeDellAutore();
    const FinestraWebAperta web = AttendiFinestraWeb();
    ASSERT_NE(web.finestra, 0u);
    for (const QSize dimensione : {QSize(1000, 800), QSize(800, 600), QSize(1280, 1024)}) {
        SCOPED_TRACE(dimensione.width());
        schermo->Ridimensiona(web.finestra, dimensione);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const QImage immagine = schermo->Immagine(web.finestra);
                return immagine.size() == dimensione && SecondoLaRegola(immagine);
            },
            AttesaMassima));
    }
}

TEST_F(ProcessoWebTest, secondClickRaisesTheSameWindowWithoutNavigatingAgain)
{
    ApriInformazioni();
    ClicSulNomeDellAutore();
    const FinestraWebAperta web = AttendiFinestraWeb();
    ASSERT_NE(web.finestra, 0u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Navigazioni() == 1; }, AttesaMassima));
    informazioniForm->raise();
    ASSERT_TRUE(QTest::qWaitFor([&] { return schermo->InCima() == informazioniForm->winId(); },
                                AttesaMassima));

    ClicSulNomeDellAutore();
    EXPECT_TRUE(QTest::qWaitFor([&] { return schermo->InCima() == web.finestra; }, AttesaMassima));
    EXPECT_EQ(Aiutanti(), std::vector<pid_t>{web.pid});
    EXPECT_EQ(schermo->Finestre(web.pid).size(), 1u);
    // A navigation would reach the proxy well within the pause. It would come
    // from the helper's engine, which answers nothing the test could send
    // after it in order, so a bounded pause stands for that event.
    EXPECT_FALSE(QTest::qWaitFor([&] { return Navigazioni() > 1; }, 2000));
    EXPECT_EQ(Navigazioni(), 1);
    EXPECT_EQ(servizi.Chiamate, std::vector<std::string>{});
}

TEST_F(ProcessoWebTest, closingEndsTheHelperAndTheNextClickStartsAnother)
{
    ApriInformazioni();
    ClicSulNomeDellAutore();
    const FinestraWebAperta prima = AttendiFinestraWeb();
    ASSERT_NE(prima.finestra, 0u);
    std::vector<pid_t> processi = prova::Discendenti(prima.pid);
    EXPECT_FALSE(processi.empty()) << "no web engine processes under the helper";
    processi.push_back(prima.pid);

    ASSERT_EQ(
        QProcess::execute(Accanto(GESTORE_FINESTRE), {"chiudi", QString::number(prima.finestra)}),
        0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return TuttiTerminati(processi); }, AttesaMassima));
    // As after a kill: the click waits until the program has reaped its helper.
    EXPECT_TRUE(QTest::qWaitFor([&] { return prova::Raccolto(prima.pid); }, AttesaMassima));
    EXPECT_TRUE(Aiutanti().empty());

    ClicSulNomeDellAutore();
    const FinestraWebAperta seconda = AttendiFinestraWeb();
    EXPECT_NE(seconda.finestra, 0u);
    EXPECT_NE(seconda.pid, prima.pid);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Navigazioni() == 2; }, AttesaMassima));
    EXPECT_EQ(servizi.Chiamate, std::vector<std::string>{});
}

// The window had shown: the program has nothing to say, and goes on.
TEST_F(ProcessoWebTest, aKilledHelperLeavesTheProgramAndTheNextClickReopens)
{
    ApriInformazioni();
    ClicSulNomeDellAutore();
    const FinestraWebAperta prima = AttendiFinestraWeb();
    ASSERT_NE(prima.finestra, 0u);
    const std::vector<pid_t> motore = prova::Discendenti(prima.pid);

    ASSERT_EQ(::kill(prima.pid, SIGKILL), 0);
    // A zombie already runs no helper; a click before the program has reaped
    // it, which a loaded machine delays, would go to the dead helper.
    EXPECT_TRUE(QTest::qWaitFor([&] { return prova::Raccolto(prima.pid); }, AttesaMassima))
        << "the program did not learn that its helper ended";
    EXPECT_TRUE(Aiutanti().empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return TuttiTerminati(motore); }, AttesaMassima))
        << "the engine's processes outlived the helper";
    EXPECT_EQ(servizi.Chiamate, std::vector<std::string>{});
    EXPECT_TRUE(informazioniForm->isVisible());

    ClicSulNomeDellAutore();
    EXPECT_NE(AttendiFinestraWeb().finestra, 0u);
}

TEST_F(ProcessoWebTest, aHelperThatShowsNoWindowIsReportedOnEveryClick)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString assente = cartella.filePath(QStringLiteral("assente"));
    const QString nonEseguibile = Script(cartella, "non-eseguibile", "exit 0", false);
    const std::string nonSiAvvia = " manca o non si può avviare.";
    // A helper in a folder that no one but root may enter.
    ASSERT_TRUE(QDir(cartella.path()).mkdir(QStringLiteral("chiusa")));
    const QString chiusa = cartella.filePath(QStringLiteral("chiusa"));
    const QString irraggiungibile = Script(cartella, "chiusa/esce-0", "exit 0");
    ASSERT_TRUE(QFile::setPermissions(chiusa, {}));
    const struct {
        const char* nome;
        QString programma;
        std::string avviso; // none: the helper had shown its window
    } casi[] = {
        {"assente", assente, Avviso("Il programma " + assente.toStdString() + nonSiAvvia)},
        {"non eseguibile", nonEseguibile,
         Avviso("Il programma " + nonEseguibile.toStdString() + nonSiAvvia)},
        {"esce con 1", Script(cartella, "esce-1", "exit 1"),
         Avviso("Il programma che la mostra è terminato prima di aprire la finestra (codice di "
                "uscita 1).")},
        {"esce con 0 senza mostrarla", Script(cartella, "esce-0", "exit 0"),
         Avviso("Il programma che la mostra è terminato prima di aprire la finestra (codice di "
                "uscita 0).")},
        {"si interrompe", Script(cartella, "segv", "kill -SEGV $$"),
         Avviso("Il programma che la mostra si è interrotto prima di aprire la finestra.")},
        {"la mostra e poi esce con 1", Script(cartella, "mostra-esce", "echo mostrata; exit 1"),
         ""},
        {"in una cartella chiusa", irraggiungibile,
         ::geteuid() == 0
             ? Avviso("Il programma che la mostra è terminato prima di aprire la finestra "
                      "(codice di uscita 0).")
             : Avviso("Il programma " + irraggiungibile.toStdString() +
                      " non è raggiungibile: i permessi della cartella " + chiusa.toStdString() +
                      " non consentono di accedervi.")},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        servizi.Chiamate.clear();
        servizi.Risposte = {RispostaOk, RispostaOk};
        ApriInformazioni(caso.programma);
        for (std::size_t clic = 1; clic <= 2; ++clic) {
            ClicSulNomeDellAutore();
            EXPECT_TRUE(
                QTest::qWaitFor([] { return prova::Figli(::getpid()).empty(); }, AttesaMassima));
            if (caso.avviso.empty())
                // The program ends a helper that had shown its window without a
                // sign the test could see: a pause bounds its silence.
                QTest::qWait(300);
            else
                EXPECT_TRUE(QTest::qWaitFor([&] { return servizi.Chiamate.size() >= clic; },
                                            AttesaMassima));
        }
        const std::vector<std::string> attese =
            caso.avviso.empty() ? std::vector<std::string>{}
                                : std::vector<std::string>{caso.avviso, caso.avviso};
        EXPECT_EQ(servizi.Chiamate, attese);
        EXPECT_TRUE(informazioniForm->isVisible());
    }
    // For the temporary folder to go.
    EXPECT_TRUE(
        QFile::setPermissions(chiusa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// The engine refuses its sandbox to root; switching it off is the user's
// choice, never the program's.
TEST_F(ProcessoWebTest, withoutTheSandboxSwitchRootIsToldWhyAndOthersSeeThePage)
{
    SenzaVariabile sandbox("QTWEBENGINE_DISABLE_SANDBOX");
    ApriInformazioni();
    ClicSulNomeDellAutore();
    if (::geteuid() == 0) {
        EXPECT_TRUE(prova::Figli(::getpid()).empty());
        EXPECT_EQ(servizi.Chiamate,
                  std::vector<std::string>{Avviso("La pagina web non si apre quando il programma "
                                                  "è eseguito come amministratore (root).")});
    } else {
        EXPECT_NE(AttendiFinestraWeb().finestra, 0u);
    }
}

TEST_F(ProcessoWebTest, theProgramsEndEndsTheHelperAndTheEnginesProcesses)
{
    ApriInformazioni();
    ClicSulNomeDellAutore();
    const FinestraWebAperta web = AttendiFinestraWeb();
    ASSERT_NE(web.finestra, 0u);
    std::vector<pid_t> processi = prova::Discendenti(web.pid);
    processi.push_back(web.pid);

    informazioni.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return TuttiTerminati(processi); }, AttesaMassima));
}

// Killed, the program cannot end the helper: the end of the helper's input
// does.
TEST_F(ProcessoWebTest, aKilledProgramsHelperEndsByItself)
{
    QProcess programma;
    programma.setProcessChannelMode(QProcess::ForwardedChannels);
    programma.start(Accanto(PROGRAMMA_PROVA));
    ASSERT_TRUE(programma.waitForStarted());
    const FinestraWebAperta web = AttendiFinestraWeb(pid_t(programma.processId()));
    ASSERT_NE(web.finestra, 0u);
    std::vector<pid_t> processi = prova::Discendenti(web.pid);
    processi.push_back(web.pid);

    programma.kill();
    ASSERT_TRUE(programma.waitForFinished());
    EXPECT_TRUE(QTest::qWaitFor([&] { return TuttiTerminati(processi); }, AttesaMassima));
}

} // namespace
} // namespace brenvalo
