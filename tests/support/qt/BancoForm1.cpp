// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/qt/BancoForm1.h"

#include <QDir>
#include <QTest>

namespace brenvalo {

void BancoForm1::SetUp()
{
    ASSERT_TRUE(m_cartella.isValid());
    m_cartellaPrima = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_cartella.path()));
    // No recovery copies: they would land in the user's state folder.
    m_programma = std::make_unique<Programma>(*m_schedario, m_canale, servizi, std::string());
    m_programma->Avvia();
    form1().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form1()));
}

void BancoForm1::TearDown()
{
    m_programma.reset();
    QDir::setCurrent(m_cartellaPrima);
    EXPECT_EQ(servizi.RisposteAvanzate(), "");
}

void BancoForm1::Carica(const std::vector<std::string>& autori)
{
    for (std::size_t i = 0; i < autori.size(); ++i) {
        Scheda s;
        s[Campo::Autore] = autori[i];
        // Joined to a named string: "T" + std::to_string(...) inserts into the
        // temporary, which GCC 12's -Wrestrict misreads at -O3.
        const std::string numero = std::to_string(i + 1);
        s[Campo::Titolo] = "T" + numero;
        s[Campo::Note] = "nota " + numero;
        for (const Campo f : Campi)
            schedario().ScriviSlot(std::int16_t(i + 1), f, s[f]);
    }
    schedario().ImpostaNumeroRecord(std::int16_t(autori.size()));
}

void BancoForm1::MostraScheda(std::int16_t i)
{
    schedario().ImpostaRecordCorrente(i);
    modello().MostraRecord(i);
}

} // namespace brenvalo
