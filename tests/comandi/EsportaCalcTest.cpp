// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// The export as a real spreadsheet reads it: LibreOffice Calc turns the file
// into a workbook whose cells are compared with the records, field by field.

#include "comandi/ComandiPrestiti.h"
#include "tests/support/ProcessoGuidato.h"
#include "tests/support/comandi/Banco.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace brenvalo;

namespace {

// Each tricky text twice: as the catalogue holds it (Windows-1252) and as
// the spreadsheet must show it (UTF-8).
struct Testo2 {
    std::string cp1252;
    std::string utf8;
};

const Testo2 Difficili[] = {
    {"Il \"nome\"; della rosa", "Il \"nome\"; della rosa"},
    {"Citt\xE0 \x80 12,50", "Città € 12,50"},
    {"\xABPerch\xE9?\xBB \x93s\xEC\x94", "«Perché?» “sì”"},
    {"=SOMMA(1;2)", "=SOMMA(1;2)"},
    {"0012", "0012"},
    {"1/2/2027", "1/2/2027"},
    {"3,5", "3,5"},
    {"'apostrofo", "'apostrofo"},
};

// Runs one outside program to its end: the lines it printed come back as the result and its exit
// status through stato. Callers check stato first, since output from a failed run would make the
// later comparisons meaningless.
std::vector<std::string> Esegui(const std::vector<std::string>& argomenti, int& stato)
{
    prova::ProcessoGuidato processo(argomenti);
    return processo.Fine(stato);
}

// Keeps empty pieces, so positions still match column numbers: "a", separator, separator, "b"
// gives three parts, a separator at the end gives a last empty part, and an empty line gives one
// empty part.
std::vector<std::string> Dividi(const std::string& riga, char separatore)
{
    std::vector<std::string> parti;
    std::size_t inizio = 0;
    for (;;) {
        const auto fine = riga.find(separatore, inizio);
        // For the last piece fine is npos, so the length is still larger than what remains and
        // substr stops at the end of the line.
        parti.push_back(riga.substr(inizio, fine - inizio));
        if (fine == std::string::npos)
            return parti;
        inizio = fine + 1;
    }
}

} // namespace

TEST(EsportaCalc, calcReadsEveryFieldOfAThousandRecordsAsText)
{
    if (!std::filesystem::exists("/usr/bin/soffice"))
        GTEST_SKIP() << "LibreOffice Calc is not installed (libreoffice-calc)";
    Banco b;
    CartellaDiProva cartella;
    std::vector<Scheda> libri;
    std::vector<std::vector<std::string>> attese;
    for (int i = 0; i < Schedario::MaxRecord; ++i) {
        Scheda s;
        std::vector<std::string> celle;
        for (const Campo f : Campi) {
            // The eight texts rotate by record and column: record 0 starts with the first and
            // column 8 wraps round to it again, while record 1 starts with the second. Over the
            // records each column therefore meets each tricky text.
            const Testo2& t = Difficili[std::size_t(i + int(Indice(f))) % std::size(Difficili)];
            // The record number makes a row that has moved show up as a mismatch. It also stops
            // "0012" and "3,5" from being bare numbers, which is why a plain "007" is set by hand
            // further down.
            s[f] = t.cp1252 + " " + std::to_string(i);
            celle.push_back(t.utf8 + " " + std::to_string(i));
        }
        libri.push_back(s);
        attese.push_back(celle);
    }
    // A field as long as a cell may be; leading zeros alone.
    libri[0][Campo::Note] = std::string(32767, '\xE8');
    // Built by appending because "è" takes two bytes in UTF-8: 32767 characters here are 65534
    // bytes, against 32767 bytes in the Windows-1252 record.
    std::string lunga;
    for (int k = 0; k < 32767; ++k)
        lunga += "è";
    attese[0][Indice(Campo::Note)] = lunga;
    libri[1][Campo::Collocazione] = "007";
    attese[1][0] = "007";
    libri[2][Campo::Anno] = "";
    attese[2][Indice(Campo::Anno)] = "";
    b.Riempi(libri);
    ComandiPrestiti prestiti(b.form, b.servizi);
    const std::string csv = cartella / "Catalogo.csv";
    b.servizi.ScegliFile(csv);
    prestiti.EsportaCatalogo();
    // The one call is the file dialog; a message box reporting a failure would be a second, and is
    // then printed.
    ASSERT_EQ(b.servizi.Chiamate.size(), 1u) << b.servizi.Chiamate.back();

    int stato = 0;
    // The profile inside the test folder keeps the run apart from the user's own LibreOffice
    // settings. In the filter, 59 and 34 are the character codes of the semicolon and the double
    // quote.
    const auto conversione =
        Esegui({"/usr/bin/soffice",
                "-env:UserInstallation=file://" + cartella.Percorso().string() + "/profilo",
                "--headless", "--infilter=CSV:59,34,76,1,,0,true,false", "--convert-to", "xlsx",
                "--outdir", cartella.Percorso().string(), csv},
               stato);
    ASSERT_EQ(stato, 0);
    const auto righe = Esegui({"/usr/bin/python3", CELLE_XLSX, cartella / "Catalogo.xlsx"}, stato);
    ASSERT_EQ(stato, 0);

    ASSERT_EQ(righe.size(), attese.size() + 1);
    EXPECT_EQ(righe[0], "s:Collocazione\x1fs:Autore\x1fs:Titolo\x1fs:Casa editrice\x1fs:Anno"
                        "\x1fs:Genere\x1fs:Data prestito\x1fs:Data rientro\x1fs:Alunno"
                        "\x1fs:Classe\x1fs:Note");
    for (std::size_t r = 0; r < attese.size(); ++r) {
        SCOPED_TRACE(r + 1);
        const auto celle = Dividi(righe[r + 1], '\x1f');
        // A row may come back shorter than the record, and the loop takes the cells it lacks as
        // empty; a longer row means a field was split in two.
        ASSERT_LE(celle.size(), attese[r].size());
        for (std::size_t c = 0; c < attese[r].size(); ++c) {
            // The "s:" prefix marks a cell holding text, so a date or number Calc had converted
            // would not match. Where nothing is expected the cell is compared with its own first
            // two characters, which passes only if no content follows the type mark.
            const std::string cella = c < celle.size() ? celle[c] : "";
            // An empty field is an empty cell.
            EXPECT_EQ(cella, attese[r][c].empty() ? cella.substr(0, 2) : "s:" + attese[r][c])
                << "column " << c + 1;
        }
    }
}
