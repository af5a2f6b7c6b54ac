// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/PaginaNelBrowser.h"
#include "qt/Autore.h"
#include "tests/support/comandi/ServiziFinti.h"
#include "tests/support/qt/BrowserFinto.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace brenvalo {
namespace {

// Checks that each request for the publications page hands its address to the browser, and that
// the user gets a message if no browser takes it. BrowserFinto collects the addresses in aperti,
// and ServiziFinti logs the messages in Chiamate. The first test expects two addresses and no
// message; the second sets up no BrowserFinto and expects one message.
TEST(PaginaNelBrowser, eachRequestHandsTheBrowserThePublicationsPageAndSaysNothing)
{
    ServiziFinti servizi;
    BrowserFinto browser;
    PaginaNelBrowser pagina(servizi);
    pagina.Mostra();
    pagina.Mostra();
    const QUrl atteso(QString::fromUtf8(IndirizzoPubblicazioni));
    EXPECT_EQ(browser.aperti, QList<QUrl>({atteso, atteso}));
    EXPECT_EQ(browser.aperti.value(0).path(), "/edizioni.html");
    EXPECT_TRUE(servizi.Chiamate.empty());
}

// The offscreen platform has no browser at all, as a desktop may have none.
TEST(PaginaNelBrowser, noBrowserIsANoticeNamingTheAddress)
{
    ServiziFinti servizi;
    // The reply to the notice is set before Mostra, which asks for it.
    servizi.Risposte = {RispostaOk};
    PaginaNelBrowser(servizi).Mostra();
    ASSERT_EQ(servizi.Chiamate.size(), 1u);
    EXPECT_EQ(servizi.Chiamate[0],
              "MostraMessaggio(\"Impossibile mostrare la pagina web. Nessun browser ha aperto "
              "l'indirizzo " +
                  std::string(IndirizzoPubblicazioni) +
                  ".\", IconaAvviso, PulsanteOk, \"Informazioni\")");
}

} // namespace
} // namespace brenvalo
