// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ProtezioneModifiche.h"
#include "qt/ServiziQt.h"
#include "tests/support/comandi/Banco.h"
#include "tests/support/qt/Modale.h"
#include "ui/CampoTesto.h"
#include "ui/Programma.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

using namespace brenvalo;

namespace {

class ProtezioneModificheTest : public testing::Test {
protected:
    void SetUp() override
    {
        b.recupero = Recupero(stato.Percorso());
        ASSERT_EQ(b.file.AvvioForm1(), NessunErrore);
        b.Riempi({Libro("Alfieri", "Uno", "1")});
        b.archivio->ImpostaRecordCorrente(1);
        b.form.MostraRecord(1);
    }

    // A key pressed somewhere in the program, and the change it makes.
    void Digita(const std::string& testo)
    {
        QKeyEvent tasto(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::sendEvent(&bersaglio, &tasto);
        b.Digita(Campo::Note, testo);
    }

    bool Copia() const { return prova::Esiste(b.recupero.FileDi(cartella / "Brenvalo.Dat")); }

    CartellaDiProva cartella;
    prova::CartellaTemporanea stato;
    Banco b;
    QObject bersaglio;
};

} // namespace

// A burst of typing is one write, about a second after its last key.
TEST_F(ProtezioneModificheTest, theCopyFollowsAboutASecondAfterTheLastKey)
{
    ProtezioneModifiche protezione(b.file, b.record);
    QElapsedTimer orologio;
    orologio.start();
    // The typist's pace: each key well within the copy's delay after the last.
    constexpr int PausaTraITasti = 300;
    for (int i = 0; i < 6; ++i) {
        Digita("nota " + std::to_string(i));
        QTest::qWait(PausaTraITasti);
        EXPECT_FALSE(Copia()) << "written while typing, after " << orologio.elapsed() << " ms";
    }
    EXPECT_TRUE(QTest::qWaitFor([this] { return Copia(); }, 2000));
    EXPECT_NE(ContenutoFile(b.recupero.FileProprio()).find("\"nota 5\""), std::string::npos);
}

// With the state folder unusable, the copy's write fails; its warning is
// not shown over an open dialog, whose keys it would take, but with the
// write after the dialog has closed.
TEST_F(ProtezioneModificheTest, noRecoveryWarningOverAnOpenDialog)
{
    ScriviFile(stato / "brenvalo", "a file where the folder should be");
    b.recupero = Recupero(stato / "brenvalo");
    ProtezioneModifiche protezione(b.file, b.record);
    b.servizi.Risposte = {RispostaOk};
    QDialog dialogo;
    dialogo.setModal(true);
    dialogo.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialogo);

    Digita("nel dialogo");
    // Started after the key's timer, precise and longer than its 5 % slack:
    // once it fires, the copy's write has been tried, however slow the machine.
    QTimer dopo;
    dopo.setSingleShot(true);
    dopo.setTimerType(Qt::PreciseTimer);
    bool scaduto = false;
    QObject::connect(&dopo, &QTimer::timeout, [&scaduto] { scaduto = true; });
    dopo.start(1200);
    ASSERT_TRUE(QTest::qWaitFor([&scaduto] { return scaduto; }, 60000));
    EXPECT_EQ(b.servizi.Chiamate, std::vector<std::string>{});

    dialogo.hide();
    Digita("dopo il dialogo");
    EXPECT_TRUE(QTest::qWaitFor([this] { return !b.servizi.Chiamate.empty(); }, 60000));
    EXPECT_EQ(b.servizi.Chiamate, std::vector<std::string>{CopiaImpossibile});
}

// Text dropped into a box changes the record as typing does, and so is
// kept about a second later.
TEST_F(ProtezioneModificheTest, droppedTextIsKeptLikeTypedText)
{
    ProtezioneModifiche protezione(b.file, b.record);
    CampoTesto note(b.form, Campo::Note, b.servizi, nullptr);
    QMimeData trascinato;
    trascinato.setText(QStringLiteral("trascinata"));
    // The toolkit delivers a drop to the widget that took the drag's entry.
    QDragEnterEvent ingresso(QPoint(2, 2), Qt::CopyAction, &trascinato, Qt::LeftButton,
                             Qt::NoModifier);
    QCoreApplication::sendEvent(&note, &ingresso);
    ASSERT_TRUE(ingresso.isAccepted());
    QDropEvent rilascio(QPointF(2, 2), Qt::CopyAction, &trascinato, Qt::LeftButton, Qt::NoModifier);
    QElapsedTimer orologio;
    orologio.start();
    QCoreApplication::sendEvent(&note, &rilascio);
    ASSERT_EQ(b.archivio->TestoDi(1, Campo::Note), "trascinata");
    EXPECT_FALSE(Copia()) << "written at once";

    EXPECT_TRUE(QTest::qWaitFor([this] { return Copia(); }, 3000));
    EXPECT_GE(orologio.elapsed(), 900);
    EXPECT_NE(ContenutoFile(b.recupero.FileProprio()).find("\"trascinata\""), std::string::npos);
}

// Logging out: a session that lets the program ask gets the close box's
// question, whose Annulla cancels the logout; one that allows no interaction
// gets the changes kept at once, not a second later when it may be gone.
TEST_F(ProtezioneModificheTest, aLogoutAsksOrKeepsTheChangesAtOnce)
{
    const struct {
        const char* nome;
        bool interazione;
        std::vector<Risposta> risposte;
        bool prosegue;
        std::vector<std::string> chiamate;
        bool copia;
    } casi[] = {
        {"no interaction", false, {}, true, {}, true},
        {"the question, Annulla", true, {RispostaAnnulla}, false, {UscireSalvando}, true},
        {"the question, No", true, {RispostaNo}, true, {UscireSalvando}, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        b.recupero.Rimuovi();
        b.servizi.Chiamate.clear();
        ProtezioneModifiche protezione(b.file, b.record);
        Digita(std::string("prima della fine: ") + c.nome);
        b.servizi.Risposte.assign(c.risposte.begin(), c.risposte.end());
        EXPECT_EQ(protezione.FineSessione(c.interazione), c.prosegue);
        EXPECT_EQ(b.servizi.Chiamate, c.chiamate);
        EXPECT_EQ(Copia(), c.copia);
        EXPECT_EQ(b.servizi.RisposteAvanzate(), "");
    }
}

// SIGTERM, SIGHUP and SIGINT keep the changes, then end the program with the
// status of a process the signal ended.
TEST_F(ProtezioneModificheTest, aSignalKeepsTheChangesThenEndsTheProgram)
{
    for (const int segnale : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(segnale);
        b.recupero.Rimuovi();
        ProtezioneModifiche protezione(b.file, b.record);
        b.Digita(Campo::Note, "prima del segnale " + std::to_string(segnale));
        QTimer::singleShot(0, [segnale] { std::raise(segnale); });
        QTimer limite;
        QObject::connect(&limite, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        limite.start(5000);
        EXPECT_EQ(QCoreApplication::exec(), 128 + segnale);
        EXPECT_TRUE(Copia());
    }
    // Gone with its guard: the signals act as by default again.
    struct sigaction azione {};
    ::sigaction(SIGTERM, nullptr, &azione);
    EXPECT_EQ(azione.sa_handler, SIG_DFL);
}

// A shutdown's SIGTERM while the start's recovery question is on screen ends
// the program and leaves the copy for the next start: only the No button
// sets it aside.
TEST(ProtezioneModifiche, aSignalDuringTheRecoveryQuestionLeavesTheCopy)
{
    CartellaDiProva cartella;
    prova::CartellaTemporanea temporanea;
    const std::string stato = temporanea / "brenvalo";
    ScriviFile(cartella / "Brenvalo.Dat", DatiDi({Libro("Alfieri", "Uno", "1")}));
    {
        // A program killed with a change unsaved.
        Banco interrotto;
        interrotto.recupero = Recupero(stato);
        ASSERT_EQ(interrotto.file.AvvioForm1(), NessunErrore);
        interrotto.archivio->ScriviSlot(1, Campo::Note, "non salvata");
        interrotto.form.Modificato = true;
        interrotto.file.AggiornaRecupero();
    }
    const auto copie = [&stato] { return prova::Voci(stato); };
    ASSERT_EQ(copie().size(), 1u);
    const std::string copia = copie()[0];

    auto schedario = std::make_unique<Schedario>();
    CanaleDati canale;
    ServiziQt servizi;
    {
        Programma programma(*schedario, canale, servizi, stato);
        servizi.ImpostaFinestraPrincipale(&programma.form1());
        bool domanda = false;
        AlModale([&domanda](QWidget* modale) {
            domanda = modale->windowTitle() == QStringLiteral("Recupero");
            std::raise(SIGTERM);
        });
        programma.Avvia();
        QTimer limite;
        QObject::connect(&limite, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        limite.start(5000);
        EXPECT_EQ(QCoreApplication::exec(), 128 + SIGTERM);
        EXPECT_TRUE(domanda);
        EXPECT_FALSE(programma.modello().Modificato);
    }
    EXPECT_EQ(copie(), std::vector<std::string>{copia});
}
