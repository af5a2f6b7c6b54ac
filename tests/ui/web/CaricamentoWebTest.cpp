/*
 * Checks that the web engine's library enters the process only when a label in the information
 * form is clicked, and that the click manages a single web window. One test runs a fixed sequence:
 * show the form, click, click again, close, click once more. Its evidence comes from two helpers,
 * one reading the process's own memory map and the other the list of open windows.
 */
#include "tests/support/ServiziFinti.h"
#include "tests/support/qt/Aiuti.h"
#include "ui/finestre/FinestraInformazioni.h"
#include "ui/finestre/FormInformazioni.h"

#include <QFile>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace brenvalo {
namespace {

bool MotoreWebCaricato()
{
    // The map is read anew on each call, so it shows the libraries loaded at that moment.
    QFile mappe(QStringLiteral("/proc/self/maps"));
    EXPECT_TRUE(mappe.open(QIODevice::ReadOnly));
    return mappe.readAll().contains("libQt6WebEngineCore");
}

QWidget* UnicaFormWeb()
{
    const QList<QWidget*> aperte = FinestreAperte(QStringLiteral("FormWeb"));
    EXPECT_EQ(aperte.size(), 1);
    // Null when no window is open, so callers test the pointer before using it.
    return aperte.value(0);
}

// This binary links no web engine: it must arrive with the first click on
// the credit line, from the module beside the program.
TEST(CaricamentoWebTest, theWebEngineArrivesOnlyWithTheClickOnTheMakersName)
{
    EXPECT_FALSE(MotoreWebCaricato());
    ServiziFinti servizi;
    FinestraInformazioni informazioni(servizi);
    informazioni.Mostra();
    auto* form = FinestreAperte("FormInformazioni").value(0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    EXPECT_FALSE(MotoreWebCaricato());
    auto* label2 = form->findChild<QLabel*>("Label2");
    ASSERT_NE(label2, nullptr);

    QTest::mouseClick(label2, Qt::LeftButton);
    ASSERT_EQ(servizi.Chiamate, std::vector<std::string>{});
    EXPECT_TRUE(MotoreWebCaricato());
    QPointer<QWidget> web = UnicaFormWeb();
    ASSERT_FALSE(web.isNull());
    EXPECT_TRUE(web->windowState() & Qt::WindowMaximized);

    QTest::mouseClick(label2, Qt::LeftButton);
    EXPECT_EQ(UnicaFormWeb(), web.data());
    EXPECT_TRUE(form->isVisible());

    web->close();
    // The QPointer turns null on destruction, not on closing, so the deletions must run before the
    // check.
    EseguiEliminazioni();
    EXPECT_TRUE(web.isNull());
    EXPECT_TRUE(FinestreAperte(QStringLiteral("FormWeb")).isEmpty());

    QTest::mouseClick(label2, Qt::LeftButton);
    QPointer<QWidget> nuova = UnicaFormWeb();
    ASSERT_FALSE(nuova.isNull());
    nuova->close();
    EseguiEliminazioni();
    EXPECT_TRUE(nuova.isNull());
}

} // namespace
} // namespace brenvalo
