// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Schedario.h"
#include "datafile/CanaleDati.h"
#include "tests/support/comandi/ServiziFinti.h"
#include "ui/Programma.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace brenvalo;

namespace {

// A damaged data file at start: the window comes up first, the message
// after it, once.
TEST(Avvio, aDamagedDataFileIsReportedOnceTheWindowIsOnScreen)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString prima = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(cartella.path()));
    {
        QFile dati(QStringLiteral("Brenvalo.Dat"));
        ASSERT_TRUE(dati.open(QIODevice::WriteOnly));
        dati.write("2\r\n\"Rossi\",\"");
    }

    auto schedario = std::make_unique<Schedario>();
    CanaleDati canale;
    ServiziFinti servizi;
    servizi.Risposte.push_back(RispostaOk);
    {
        Programma programma(*schedario, canale, servizi, std::string());
        programma.Avvia();
        EXPECT_TRUE(servizi.Chiamate.empty());
        EXPECT_TRUE(programma.form1().isVisible());
        EXPECT_EQ(programma.modello().Vista(), VistaNascosta);
        EXPECT_FALSE(programma.modello().Modificato);

        ASSERT_TRUE(QTest::qWaitFor([&] { return !servizi.Chiamate.empty(); }));
        // A second report would have been posted by the time the first ran:
        // an event posted now is delivered after it.
        bool dopo = false;
        QTimer::singleShot(0, [&dopo] { dopo = true; });
        ASSERT_TRUE(QTest::qWaitFor([&dopo] { return dopo; }));
        ASSERT_EQ(servizi.Chiamate.size(), 1u);
        EXPECT_NE(servizi.Chiamate[0].find("IconaErrore, PulsanteOk, \"Errore\")"),
                  std::string::npos)
            << servizi.Chiamate[0];
    }
    QDir::setCurrent(prima);
}

} // namespace
