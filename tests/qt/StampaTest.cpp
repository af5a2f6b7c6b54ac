// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/CodiceErrore.h"
#include "qt/ServiziQt.h"
#include "tests/support/qt/Modale.h"

#include <QApplication>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace brenvalo;

namespace {

// A stand-in for the main window: a blue ground with a red frame and a
// button, four times as wide as it is tall.
class FinestraProva : public QWidget {
public:
    FinestraProva()
    {
        resize(400, 100);
        Colora(this, Qt::blue);
        auto* riquadro = new QLabel(QStringLiteral("Collocazione"), this);
        Colora(riquadro, Qt::red);
        riquadro->setGeometry(20, 20, 150, 60);
        new QPushButton(QStringLiteral("Succ"), this);
        show();
    }

private:
    static void Colora(QWidget* w, QColor colore)
    {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, colore);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
};

QString Esegui(const QString& programma, const QStringList& argomenti)
{
    QProcess processo;
    processo.start(programma, argomenti);
    if (!processo.waitForFinished(30000) || processo.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(processo.readAllStandardOutput());
}

int Pagine(const QString& pdf)
{
    const QString info = Esegui(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& riga : info.split(u'\n'))
        if (riga.startsWith(QStringLiteral("Pages:")))
            return riga.mid(6).trimmed().toInt();
    return -1;
}

// The first page rasterised at 300 dots per inch.
QImage Pagina(const QString& pdf)
{
    const QString radice = pdf + QStringLiteral("-pagina");
    Esegui(QStringLiteral("pdftoppm"),
           {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
            QStringLiteral("-singlefile"), pdf, radice});
    return QImage(radice + QStringLiteral(".png"));
}

QString TestoDi(const QString& pdf)
{
    return Esegui(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
}

bool Bianco(QRgb p)
{
    return qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240;
}

class StampaTest : public testing::Test {
protected:
    void SetUp() override
    {
        servizi.ImpostaFinestraPrincipale(&finestra);
        Printer().setOutputFormat(QPrinter::PdfFormat);
    }

    QPrinter& Printer() { return servizi.Stampante().Printer(); }
    QString File(const QString& nome) const { return cartella.filePath(nome); }

    QTemporaryDir cartella;
    ServiziQt servizi;
    FinestraProva finestra;
};

} // namespace

// Three copies: three pages of one job, the window drawn as it is, its text
// as text, filling the printable width with its shape kept, centred.
TEST_F(StampaTest, theCopiesArePagesOfOneJobWithTheWindowAsVectors)
{
    const QString pdf = File(QStringLiteral("stampa.pdf"));
    Printer().setOutputFileName(pdf);
    for (int copia = 1; copia <= 3; ++copia)
        ASSERT_TRUE(servizi.StampaFinestra()) << copia;
    servizi.FineStampa();
    ASSERT_EQ(Pagine(pdf), 3);
    const QString testo = TestoDi(pdf);
    EXPECT_EQ(testo.count(QStringLiteral("Collocazione")), 3) << testo.toStdString();
    EXPECT_EQ(testo.count(QStringLiteral("Succ")), 3) << testo.toStdString();

    const QImage pagina = Pagina(pdf);
    ASSERT_FALSE(pagina.isNull());
    QRect disegno;
    bool rosso = false, blu = false;
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x) {
            const QRgb p = pagina.pixel(x, y);
            if (Bianco(p))
                continue;
            disegno |= QRect(x, y, 1, 1);
            rosso |= qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
            blu |= qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60;
        }
    EXPECT_TRUE(rosso && blu) << "the window's ground and its frame are on the page";
    ASSERT_FALSE(disegno.isEmpty());
    EXPECT_GT(disegno.width(), pagina.width() * 3 / 4);
    EXPECT_NEAR(double(disegno.width()) / disegno.height(), 4.0, 0.05);
    EXPECT_NEAR(disegno.center().y(), pagina.height() / 2, 10);
    EXPECT_NEAR(disegno.center().x(), pagina.width() / 2, 10);
}

TEST_F(StampaTest, failsWithoutWindowOrWhenThePrinterCannotStart)
{
    Printer().setOutputFileName(File(QStringLiteral("manca/stampa.pdf")));
    EXPECT_FALSE(servizi.StampaFinestra());

    ServiziQt senzaFinestra;
    senzaFinestra.Stampante().Printer().setOutputFormat(QPrinter::PdfFormat);
    senzaFinestra.Stampante().Printer().setOutputFileName(File(QStringLiteral("vuota.pdf")));
    EXPECT_FALSE(senzaFinestra.StampaFinestra());
    EXPECT_FALSE(QFile::exists(File(QStringLiteral("vuota.pdf"))));
}

TEST_F(StampaTest, printerDialogGivesCopiesAndLeavesThePrinterAtOne)
{
    Printer().setOutputFileName(File(QStringLiteral("dialogo.pdf")));
    CommonDialog& dialogo = servizi.CommonDialog1();
    dialogo.CancelError = true;
    AlModale([](QWidget* modale) {
        auto* pd = qobject_cast<QPrintDialog*>(modale);
        ASSERT_NE(pd, nullptr) << modale->metaObject()->className();
        EXPECT_EQ(pd->windowModality(), Qt::ApplicationModal);
        auto* copie = pd->findChild<QSpinBox*>(QStringLiteral("copies"));
        ASSERT_NE(copie, nullptr);
        copie->setValue(3);
        pd->accept();
    });
    ASSERT_EQ(dialogo.ShowPrinter(), 0);
    EXPECT_EQ(dialogo.Copies, 3);
    EXPECT_EQ(Printer().copyCount(), 1);

    // The printer chosen stays in use: StampaFinestra prints one page on it.
    ASSERT_TRUE(servizi.StampaFinestra());
    servizi.FineStampa();
    EXPECT_EQ(Pagine(File(QStringLiteral("dialogo.pdf"))), 1);
}

TEST_F(StampaTest, cancelledPrinterDialogKeepsCopies)
{
    struct Caso {
        bool cancelError;
        int atteso;
    };
    for (const Caso c : {Caso{true, ErrAnnullato}, Caso{false, 0}}) {
        SCOPED_TRACE(c.cancelError);
        CommonDialog& dialogo = servizi.CommonDialog1();
        dialogo.CancelError = c.cancelError;
        dialogo.Copies = 2;
        AlModale([](QWidget* modale) {
            if (auto* copie = modale->findChild<QSpinBox*>(QStringLiteral("copies")))
                copie->setValue(5);
            qobject_cast<QDialog*>(modale)->reject();
        });
        EXPECT_EQ(dialogo.ShowPrinter(), c.atteso);
        EXPECT_EQ(dialogo.Copies, 2);
        EXPECT_EQ(Printer().copyCount(), 1);
    }
}
