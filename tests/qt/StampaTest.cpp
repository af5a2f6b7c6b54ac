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
#include <QRegularExpression>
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
    // The tests look for these properties on the printed page: 400 by 100 gives the ratio 4.0,
    // blue and red are searched for among the pixels, and the two texts are counted in the PDF.
    // The children are created before show(), so they become visible with the window.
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
    // Without autoFillBackground a child widget does not paint its Window colour, and the label
    // would let the blue ground through.
    static void Colora(QWidget* w, QColor colore)
    {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, colore);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
};

// Gives an empty string if the program cannot be started, takes over 30 seconds or exits with an
// error, so callers cannot tell these from a run that printed nothing.
QString Esegui(const QString& programma, const QStringList& argomenti)
{
    QProcess processo;
    processo.start(programma, argomenti);
    if (!processo.waitForFinished(30000) || processo.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(processo.readAllStandardOutput());
}

// Reads the count from the "Pages:" line of pdfinfo, skipping the six characters of the label:
// "Pages:   3" gives 3. Without such a line, as when pdfinfo failed, the result is -1, which
// equals no expected count.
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
    // With -singlefile the tool adds only the extension to the given root and no page number, so
    // "stampa.pdf" becomes "stampa.pdf-pagina.png". If no file was written, the returned image is
    // null and the caller has to check it.
    Esegui(QStringLiteral("pdftoppm"),
           {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
            QStringLiteral("-singlefile"), pdf, radice});
    return QImage(radice + QStringLiteral(".png"));
}

QString TestoDi(const QString& pdf)
{
    // The "-" sends the text to standard output, where Esegui collects it.
    return Esegui(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
}

// The margin below 255 lets faint smoothing at the edges count as paper. Pure red (255, 0, 0) is
// not white, since green and blue fail the test.
bool Bianco(QRgb p)
{
    return qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240;
}

// Fixture that prints to PDF files in a temporary folder and examines them with the pdfinfo,
// pdftotext and pdftoppm programs. A test sets the output file name before printing.
class StampaTest : public testing::Test {
protected:
    void SetUp() override
    {
        servizi.ImpostaFinestraPrincipale(&finestra);
        Printer().setOutputFormat(QPrinter::PdfFormat);
    }

    // The printer that servizi itself prints with: settings made through this reference apply to
    // StampaFinestra and StampaElenco.
    QPrinter& Printer() { return servizi.Stampante().Printer(); }
    QString File(const QString& nome) const { return cartella.filePath(nome); }

    // Declared first and so destroyed last, after the printer that writes into it.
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
    // Each StampaFinestra call added a page to the open job; the PDF is complete only after this
    // call, so it must come before any reading.
    servizi.FineStampa();
    ASSERT_EQ(Pagine(pdf), 3);
    const QString testo = TestoDi(pdf);
    // One occurrence for each copy. A window printed as a picture would leave no text to find.
    EXPECT_EQ(testo.count(QStringLiteral("Collocazione")), 3) << testo.toStdString();
    EXPECT_EQ(testo.count(QStringLiteral("Succ")), 3) << testo.toStdString();

    const QImage pagina = Pagina(pdf);
    ASSERT_FALSE(pagina.isNull());
    // Starts empty and grows by each pixel that is not white, ending as the smallest rectangle
    // around all that was drawn.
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
    // Ten pixels at 300 dots per inch are less than a millimetre.
    EXPECT_NEAR(disegno.center().y(), pagina.height() / 2, 10);
    EXPECT_NEAR(disegno.center().x(), pagina.width() / 2, 10);
}

TEST_F(StampaTest, failsWithoutWindowOrWhenThePrinterCannotStart)
{
    // The folder "manca" is never created, so the file cannot be opened.
    Printer().setOutputFileName(File(QStringLiteral("manca/stampa.pdf")));
    EXPECT_FALSE(servizi.StampaFinestra());

    ServiziQt senzaFinestra;
    // This printer could start, which leaves the lack of a window as the reason to fail. No file
    // may appear either, so the check has to come before the job begins.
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
    ASSERT_EQ(dialogo.ShowPrinter(), NessunErrore);
    // The number goes to the caller and not to the printer. If both kept it, a caller printing
    // once per copy would get 3 x 3 = 9 pages.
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
        CodiceErrore atteso;
    };
    // CancelError alone decides whether a cancel is reported. With it false the code is the same
    // as after a confirmed dialog, and Copies simply keeps its old value.
    for (const Caso c : {Caso{true, ErrAnnullato}, Caso{false, NessunErrore}}) {
        SCOPED_TRACE(c.cancelError);
        CommonDialog& dialogo = servizi.CommonDialog1();
        dialogo.CancelError = c.cancelError;
        dialogo.Copies = 2;
        AlModale([](QWidget* modale) {
            // The 5 is entered and then rejected, so finding 2 afterwards shows that the dialog's
            // value was not taken over.
            if (auto* copie = modale->findChild<QSpinBox*>(QStringLiteral("copies")))
                copie->setValue(5);
            qobject_cast<QDialog*>(modale)->reject();
        });
        EXPECT_EQ(dialogo.ShowPrinter(), c.atteso);
        EXPECT_EQ(dialogo.Copies, 2);
        EXPECT_EQ(Printer().copyCount(), 1);
    }
}

namespace {

// Unlike TestoDi this keeps the columns side by side, so a table row comes out as one line that a
// pattern can match.
QString TestoImpaginato(const QString& pdf)
{
    return Esegui(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// Deals the rows out to the classes in turn: Elenco(9, 3) puts books 1, 4 and 7 in "Classe 1A". A
// single class gives one group without a name and no page break by group. classi must be at least
// 1, as it is used as a divisor.
DocumentoElenco Elenco(int righe, int classi)
{
    DocumentoElenco documento;
    documento.titolo = "Libri in prestito al 15/1/2027";
    documento.colonne = {"Titolo", "Autore", "Alunno", "Classe", "Data prestito", "Data rientro"};
    // Shares of the width, one per column, adding up to 1.
    documento.larghezze = {0.28, 0.18, 0.17, 0.10, 0.13, 0.14};
    documento.paginaPerGruppo = classi > 1;
    for (int g = 0; g < classi; ++g)
        documento.gruppi.push_back({classi > 1 ? "Classe " + std::to_string(g + 1) + "A" : "", {}});
    for (int r = 0; r < righe; ++r)
        documento.gruppi[std::size_t(r % classi)].righe.push_back({"Libro " + std::to_string(r + 1),
                                                                   "Autore Città", "Alunno", "1A",
                                                                   "1/12/2026", "10/1/2027"});
    return documento;
}

} // namespace

// The list is text on A4 portrait pages: every row once and in order, the
// headings again on every page, the page number at the foot, a long title
// wrapped rather than cut.
TEST_F(StampaTest, theListIsADocumentOfTextPagesWithEveryRowInOrder)
{
    // Paper and orientation are fixed because the expected number of pages depends on them.
    Printer().setPageSize(QPageSize(QPageSize::A4));
    Printer().setPageOrientation(QPageLayout::Portrait);
    const QString pdf = File(QStringLiteral("elenco.pdf"));
    Printer().setOutputFileName(pdf);
    DocumentoElenco documento = Elenco(1000, 1);
    const std::string lungo =
        "Libro 2: storia molto lunga di un titolo che non sta in una riga sola "
        "perché parla di tutto quanto capita ultimaparola";
    // Replaces the title of the second row. It still begins with "Libro 2", so the numbering check
    // below holds for it as well.
    documento.gruppi[0].righe[1][0] = lungo;

    // The file is read straight after this: unlike StampaFinestra, the list needs no FineStampa.
    ASSERT_TRUE(servizi.StampaElenco(documento, 1));

    const int pagine = Pagine(pdf);
    // Some 30 to 50 rows of one line at 10 points fit a page.
    EXPECT_GE(pagine, 1000 / 50);
    EXPECT_LE(pagine, 1000 / 30);
    const QString testo = TestoImpaginato(pdf);
    // No heading is broken inside a word.
    const QRegularExpression Intestazioni(
        QStringLiteral("^\\s*Titolo\\s+Autore\\s+Alunno\\s+Classe\\s+Data\\s"),
        QRegularExpression::MultilineOption);
    // pdftotext ends each page with a form feed, which would leave an empty part after the last
    // one.
    const QStringList fogli = testo.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(fogli.size(), pagine);
    EXPECT_TRUE(fogli[0].contains(QStringLiteral("Libri in prestito al 15/1/2027")));
    for (int p = 0; p < pagine; ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_TRUE(fogli[p].contains(Intestazioni)) << "headings repeated, whole";
        const QStringList righe = fogli[p].trimmed().split(u'\n');
        EXPECT_EQ(righe.last().trimmed(), QStringLiteral("Pagina %1 di %2").arg(p + 1).arg(pagine));
    }
    int ultima = 0;
    const QRegularExpression Riga(QStringLiteral(
        "^\\s*Libro (\\d+)\\S*.*\\s+Autore Città\\s+Alunno\\s+1A\\s+1/12/2026\\s+10/1/2027\\s*$"));
    for (const QString& riga : testo.split(u'\n')) {
        // Passes over headings, page numbers and the further lines of the wrapped title.
        if (!riga.trimmed().startsWith(QStringLiteral("Libro ")))
            continue;
        const auto trovato = Riga.match(riga);
        ASSERT_TRUE(trovato.hasMatch()) << riga.toStdString();
        const int numero = trovato.captured(1).toInt();
        // Each number must be one more than the last, so a lost, repeated or misplaced row fails
        // here, and ending at 1000 proves that none is missing at the end.
        EXPECT_EQ(numero, ultima + 1) << riga.toStdString();
        ultima = numero;
    }
    EXPECT_EQ(ultima, 1000);
    for (const QString& parola : QString::fromStdString(lungo).split(u' '))
        EXPECT_TRUE(fogli[0].contains(parola)) << parola.toStdString();
    EXPECT_FALSE(fogli[0].contains(QString::fromStdString(lungo))) << "wrapped over lines";
}

TEST_F(StampaTest, oneClassAPageGivesEachClassItsOwnPages)
{
    const QString pdf = File(QStringLiteral("classi.pdf"));
    Printer().setPageSize(QPageSize(QPageSize::A4));
    Printer().setOutputFileName(pdf);

    ASSERT_TRUE(servizi.StampaElenco(Elenco(9, 3), 2));

    // Two copies of three pages, each copy whole before the next.
    ASSERT_EQ(Pagine(pdf), 6);
    const QStringList fogli = TestoImpaginato(pdf).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(fogli.size(), 6);
    for (int p = 0; p < 6; ++p) {
        SCOPED_TRACE(p + 1);
        // Pages 0 to 5 hold the classes 0, 1, 2, 0, 1, 2; copies sorted page by page would give 0,
        // 0, 1, 1, 2, 2.
        const int classe = p % 3;
        EXPECT_TRUE(fogli[p].contains(QStringLiteral("Libri in prestito al 15/1/2027")));
        EXPECT_TRUE(fogli[p].contains(QStringLiteral("Classe %1A").arg(classe + 1)));
        // The same remainder by which Elenco deals out the rows: the second page must have books
        // 2, 5 and 8 and none of the other six.
        for (int r = 0; r < 9; ++r)
            EXPECT_EQ(
                fogli[p].contains(QRegularExpression(QStringLiteral("Libro %1\\s").arg(r + 1))),
                r % 3 == classe)
                << r + 1;
    }
    // The second copy came from the list being laid out twice in the job, not from the printer's
    // own setting.
    EXPECT_EQ(Printer().copyCount(), 1);

    Printer().setOutputFileName(File(QStringLiteral("manca/classi.pdf")));
    EXPECT_FALSE(servizi.StampaElenco(Elenco(3, 1), 1));
}
