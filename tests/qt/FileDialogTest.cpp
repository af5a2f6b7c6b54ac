// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/CodiceErrore.h"
#include "qt/ServiziQt.h"
#include "tests/support/qt/Modale.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace brenvalo;

namespace {

// What the data layer takes: UTF-8, with the system's own separators, as
// the working folder it is joined to has them.
std::string Percorso(const QString& percorso)
{
    return QDir::toNativeSeparators(percorso).toStdString();
}

// The name field keeps the file list's selection in step with the typed
// name only while it has the focus, as it has when a user types into it.
bool DaiFuoco(QLineEdit* campo)
{
    campo->window()->activateWindow();
    campo->setFocus();
    return QTest::qWaitFor([campo] { return campo->hasFocus(); });
}

// Clicks the dialog's Open or Save button.
void Conferma(QFileDialog* fd)
{
    auto* pulsanti = fd->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(pulsanti, nullptr);
    for (QAbstractButton* b : pulsanti->buttons())
        if (pulsanti->buttonRole(b) == QDialogButtonBox::AcceptRole)
            return b->click();
    ADD_FAILURE() << "no Open or Save button";
}

class FileDialogTest : public testing::TestWithParam<bool> {
protected:
    FileDialogTest()
    {
        servizi.ImpostaFinestraPrincipale(&finestra);
        // A folder name outside ASCII, as a user "Niccolò" has one: on
        // Windows the ANSI code page is not UTF-8.
        QDir(cartella.path()).mkdir(QStringLiteral("Città"));
        archivio = cartella.filePath(QStringLiteral("Città"));
        // What Apri and Salva con nome set before showing the dialog.
        dialogo.InitDir = Percorso(archivio + u'/');
        dialogo.FileName = "Brenvalo.Dat";
        dialogo.DefaultExt = ".dat";
        dialogo.Filter = "*.dat|*.dat";
        dialogo.CancelError = true;
    }
    ~FileDialogTest() override { QDir::setCurrent(iniziale); }

    bool salva() const { return GetParam(); }
    CodiceErrore Mostra() { return salva() ? dialogo.ShowSave() : dialogo.ShowOpen(); }

    void Crea(const QString& nome)
    {
        QFile file(QDir(archivio).filePath(nome));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // Answers the dialog by typing `nome` over its name field and confirming.
    void Rispondi(const QString& nome)
    {
        AlModale([nome](QWidget* modale) {
            auto* fd = qobject_cast<QFileDialog*>(modale);
            ASSERT_NE(fd, nullptr) << modale->metaObject()->className();
            auto* campo = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(DaiFuoco(campo));
            campo->clear();
            Digita(campo, nome);
            Conferma(fd);
        });
    }

    const QString iniziale = QDir::currentPath();
    QTemporaryDir cartella;
    QString archivio;
    ServiziQt servizi;
    CommonDialog& dialogo = servizi.CommonDialog1();
    QWidget finestra;
};

} // namespace

TEST_P(FileDialogTest, opensInInitDirWithNameAndFilter)
{
    AlModale([&](QWidget* modale) {
        auto* fd = qobject_cast<QFileDialog*>(modale);
        ASSERT_NE(fd, nullptr) << modale->metaObject()->className();
        EXPECT_EQ(QDir(fd->directory()).canonicalPath(), QDir(archivio).canonicalPath());
        auto* campo = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(campo, nullptr);
        EXPECT_EQ(campo->text(), QStringLiteral("Brenvalo.Dat"));
        EXPECT_EQ(fd->nameFilters(), QStringList{QStringLiteral("*.dat (*.dat)")});
        EXPECT_EQ(fd->acceptMode(), salva() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // Titled as the menu items that open them.
        EXPECT_EQ(fd->windowTitle(),
                  salva() ? QStringLiteral("Salva con nome") : QStringLiteral("Apri"));
        EXPECT_EQ(fd->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(fd->parentWidget(), &finestra);
        fd->reject();
    });
    EXPECT_EQ(Mostra(), ErrAnnullato);
}

TEST_P(FileDialogTest, confirmedNameGivesPathTitleAndWorkingDirectory)
{
    struct Caso {
        QString digitato;
        bool esiste; // the file is there before the dialog opens
        QString scelto;
    };
    const Caso casi[] = {
        {QStringLiteral("nuovo"), false, QStringLiteral("nuovo.dat")},
        {QStringLiteral("Elenco.DAT"), false, QStringLiteral("Elenco.DAT")},
        {QStringLiteral("note.txt"), false, QStringLiteral("note.txt")}, // the caller refuses it
        {QStringLiteral("Brenvalo.Dat"), true, QStringLiteral("Brenvalo.Dat")},
        {QStringLiteral("città.dat"), true, QStringLiteral("città.dat")},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.digitato.toStdString());
        QDir::setCurrent(iniziale);
        if (c.esiste)
            Crea(c.scelto);
        // An existing file in the save dialog draws no overwrite question:
        // Rispondi would then find the dialog still open and fail.
        Rispondi(c.digitato);
        ASSERT_EQ(Mostra(), NessunErrore);
        const QString percorso = QDir(archivio).filePath(c.scelto);
        EXPECT_EQ(dialogo.FileName, Percorso(percorso));
        EXPECT_EQ(dialogo.FileTitle, c.scelto.toStdString());
        EXPECT_EQ(Percorso(QDir::currentPath() + u'/') + dialogo.FileTitle, dialogo.FileName)
            << "the callers join the title to the working folder";
        EXPECT_EQ(QDir::current().canonicalPath(), QDir(archivio).canonicalPath());
        EXPECT_EQ(QFile::exists(percorso), c.esiste) << "the dialog itself creates no file";
    }
}

TEST_P(FileDialogTest, nameTypedWithFolderMovesWorkingDirectoryThere)
{
    Rispondi(cartella.filePath(QStringLiteral("altro")));
    ASSERT_EQ(Mostra(), NessunErrore);
    EXPECT_EQ(dialogo.FileName, Percorso(cartella.filePath("altro.dat")));
    EXPECT_EQ(dialogo.FileTitle, "altro.dat");
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(cartella.path()).canonicalPath());
}

TEST_P(FileDialogTest, cancelChangesNothing)
{
    struct Caso {
        bool cancelError;
        bool esc; // Escape, or the Cancel button
        CodiceErrore atteso;
    };
    const Caso casi[] = {
        {true, true, ErrAnnullato}, {true, false, ErrAnnullato}, {false, true, NessunErrore}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "CancelError " << c.cancelError << ", Escape " << c.esc);
        dialogo.CancelError = c.cancelError;
        dialogo.FileTitle = "prima.dat";
        AlModale([&](QWidget* modale) {
            auto* fd = qobject_cast<QFileDialog*>(modale);
            ASSERT_NE(fd, nullptr);
            auto* campo = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            Digita(campo, QStringLiteral("altro"));
            if (c.esc)
                QTest::keyClick(campo, Qt::Key_Escape);
            else
                fd->reject();
        });
        EXPECT_EQ(Mostra(), c.atteso);
        EXPECT_EQ(dialogo.FileName, "Brenvalo.Dat");
        EXPECT_EQ(dialogo.FileTitle, "prima.dat");
        EXPECT_EQ(QDir::currentPath(), iniziale);
    }
}

TEST_P(FileDialogTest, folderThatDoesNotExistFailsAndChangesNothing)
{
    Rispondi(cartella.filePath(QStringLiteral("manca/elenco.dat")));
    EXPECT_EQ(Mostra(), ErrPercorsoNonTrovato);
    EXPECT_EQ(dialogo.FileName, "Brenvalo.Dat");
    EXPECT_EQ(QDir::currentPath(), iniziale);
}

// Asked from another window of the program (the loans window's Esporta),
// the dialog belongs to it and gives it the keyboard back once closed,
// though the window manager handed it to the main window meanwhile.
TEST_P(FileDialogTest, theWindowTheUserWasInIsActiveAgainAfterTheDialog)
{
    finestra.show();
    QWidget prestiti;
    prestiti.show();
    prestiti.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&prestiti));
    QWidget* genitore = nullptr;
    AlModale([&](QWidget* modale) {
        genitore = modale->parentWidget();
        finestra.activateWindow();
        qobject_cast<QFileDialog*>(modale)->reject();
    });
    EXPECT_EQ(Mostra(), ErrAnnullato);
    EXPECT_EQ(genitore, &prestiti);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&prestiti));
}

INSTANTIATE_TEST_SUITE_P(ApriESalva, FileDialogTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "ShowSave" : "ShowOpen"; });
