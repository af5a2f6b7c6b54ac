// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/FormWeb.h"
#include "qt/Autore.h"
#include "tests/support/qt/Aiuti.h"
#include "tests/web/ServerPagina.h"
#include "web/WebBrowser.h"

#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace brenvalo {
namespace {

constexpr int AttesaMassima = 30000;

// The browser ends 100 twips (6.67 pixels, so 7 whole ones) short of the
// outer width and is as tall as the whole window.
void AttendiBrowserSecondoLaRegola(FormWeb& form)
{
    const auto segueLaRegola = [&form] {
        const QRect esterno = form.frameGeometry();
        return form.findChild<WebBrowser*>("WebBrowser1")->size() ==
               QSize(esterno.width() - 7, esterno.height());
    };
    EXPECT_TRUE(segueLaRegola()) << "finestra " << form.frameGeometry().width() << "x"
                                 << form.frameGeometry().height() << ", browser "
                                 << form.findChild<WebBrowser*>("WebBrowser1")->width() << "x"
                                 << form.findChild<WebBrowser*>("WebBrowser1")->height();
    EXPECT_EQ(form.findChild<WebBrowser*>("WebBrowser1")->pos(), QPoint(0, 0));
    EXPECT_FLOAT_EQ(form.findChild<WebBrowser*>("WebBrowser1")->Height(),
                    form.frameGeometry().height() * 15.0f);
}

class FormWebTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        delete form;
        EseguiEliminazioni();
    }

    QPointer<FormWeb> form = new FormWeb;
};

TEST_F(FormWebTest, windowHasItsCaptionIconButtonsAndBrowser)
{
    EXPECT_EQ(form->objectName(), "FormWeb");
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8(NomeAutore) + " - Pubblicazioni didattiche");
    EXPECT_EQ(Premoltiplicata(form->windowIcon().pixmap(QSize(32, 32), 1.0).toImage()),
              Premoltiplicata(QImage(":/programma/brenvalo-32.png")));
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(form->size(), QSize(723, 590));
    EXPECT_NE(form->findChild<QWebEngineView*>("WebBrowser1"), nullptr);
    // Load has already sized it: the design size never shows.
    AttendiBrowserSecondoLaRegola(*form);
}

TEST_F(FormWebTest, theBrowserFollowsTheWindowsOuterSize)
{
    form->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->isMaximized(); }, AttesaMassima));
    const QSize massimizzata = form->size();
    EXPECT_GT(massimizzata.width(), 723);
    AttendiBrowserSecondoLaRegola(*form);

    form->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->size() == QSize(723, 590); }, AttesaMassima));
    AttendiBrowserSecondoLaRegola(*form);

    for (const QSize dimensione : {QSize(300, 200), QSize(1001, 757), QSize(120, 40)}) {
        SCOPED_TRACE(dimensione.width());
        form->resize(dimensione);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == dimensione; }, AttesaMassima));
        AttendiBrowserSecondoLaRegola(*form);
    }
}

// Sends the maker's address to the test's own server and counts how often
// a window navigates there.
class Deviazione : public QWebEngineUrlRequestInterceptor {
public:
    explicit Deviazione(QUrl verso) : m_verso(std::move(verso)) {}

    void interceptRequest(QWebEngineUrlRequestInfo& richiesta) override
    {
        if (richiesta.requestUrl() != QUrl(QString::fromUtf8(IndirizzoPubblicazioni)))
            return;
        if (richiesta.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame)
            ++navigazioni;
        richiesta.redirect(m_verso);
    }

    std::atomic<int> navigazioni = 0;

private:
    QUrl m_verso;
};

QString TitoloDellaPagina(QWidget* formWeb)
{
    auto* browser = formWeb ? formWeb->findChild<QWebEngineView*>("WebBrowser1") : nullptr;
    return browser ? browser->page()->title() : QString();
}

// Each window navigates once, as it is created; showing it again, restoring
// and resizing it do not.
TEST(FormWebNavigationTest, oneNavigationPerCreation)
{
    const QString titolo = QStringLiteral("Pubblicazioni di prova");
    ServerPagina server(QStringLiteral("/edizioni.html"),
                        "<html><head><title>" + titolo.toUtf8() +
                            "</title></head>"
                            "<body><h1>Catalogo</h1></body></html>");
    ASSERT_TRUE(server.isListening());
    Deviazione deviazione(server.Indirizzo());
    QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(&deviazione);

    auto prima = std::make_unique<FormWeb>();
    prima->showMaximized();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return TitoloDellaPagina(prima.get()) == titolo; }, AttesaMassima))
        << TitoloDellaPagina(prima.get()).toStdString();
    // A navigation would reach the interceptor well within the pause. The
    // engine starts its request on a schedule of its own, later even than a
    // JavaScript round trip begun after it: nothing the test can send follows
    // it in order, so a bounded pause stands for that event.
    prima->show();
    prima->showNormal();
    prima->resize(500, 400);
    EXPECT_FALSE(QTest::qWaitFor([&] { return deviazione.navigazioni > 1; }, 2000));
    EXPECT_EQ(deviazione.navigazioni, 1);

    prima.reset();
    FormWeb seconda;
    seconda.showMaximized();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return TitoloDellaPagina(&seconda) == titolo; }, AttesaMassima));
    EXPECT_EQ(deviazione.navigazioni, 2);
    QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(nullptr);
}

// The desktop speaks English (the test runs under C.UTF-8): the page is asked
// for in Italian all the same, and the engine's own error page reads so.
TEST(FormWebLinguaTest, thePageIsAskedForInItalianAndErrorsReadInItalian)
{
    ASSERT_EQ(qgetenv("LANG"), "C.UTF-8");
    ServerPagina server(QStringLiteral("/edizioni.html"), "<html><body>Catalogo</body></html>");
    ASSERT_TRUE(server.isListening());
    Deviazione deviazione(server.Indirizzo());
    QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(&deviazione);
    {
        FormWeb formWeb;
        formWeb.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !server.UltimaTesta.isEmpty(); }, AttesaMassima));
        EXPECT_TRUE(server.UltimaTesta.contains("\r\nAccept-Language: it-IT,it"))
            << server.UltimaTesta.toStdString();
    }
    QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(nullptr);

    // Unreached: the tests' proxy is not there.
    FormWeb formWeb;
    formWeb.show();
    QString testo;
    const auto leggi = [&] {
        formWeb.findChild<QWebEngineView*>("WebBrowser1")
            ->page()
            ->toPlainText([&](const QString& t) { testo = t; });
        return testo.contains(QStringLiteral("ERR_PROXY_CONNECTION_FAILED"));
    };
    ASSERT_TRUE(QTest::qWaitFor(leggi, AttesaMassima)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Nessuna connessione a Internet")))
        << testo.toStdString();
}

// Where only the package's fonts are installed, fontconfig gives sans-serif
// a monospaced face: the page's sans-serif text must still be proportional,
// ten i's far narrower than ten W's.
TEST(FormWebCaratteriTest, sansSerifIsProportionalWithOnlyThePackagesFonts)
{
    WebBrowser browser(nullptr);
    browser.resize(600, 200);
    bool caricata = false;
    QObject::connect(&browser, &QWebEngineView::loadFinished, [&](bool ok) { caricata = ok; });
    browser.setHtml(QStringLiteral(
        "<html><body style=\"font-family: sans-serif; font-size: 20px\">"
        "<span id=\"i\">iiiiiiiiii</span><br><span id=\"w\">WWWWWWWWWW</span></body></html>"));
    browser.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return caricata; }, AttesaMassima));
    QVariantList larghezze;
    browser.page()->runJavaScript(
        QStringLiteral("['i', 'w'].map(id => document.getElementById(id).getBoundingClientRect()"
                       ".width)"),
        [&](const QVariant& v) { larghezze = v.toList(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return larghezze.size() == 2; }, AttesaMassima));
    EXPECT_LT(larghezze[0].toDouble() * 2, larghezze[1].toDouble())
        << "ten i's " << larghezze[0].toDouble() << " px, ten W's " << larghezze[1].toDouble();
}

} // namespace
} // namespace brenvalo
