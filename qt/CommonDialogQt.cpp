// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/CommonDialogQt.h"

#include "core/CodiceErrore.h"
#include "qt/FinestraDellaDomanda.h"
#include "qt/Stampante.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace brenvalo {

namespace {

// "description|pattern|description|pattern" into Qt's "description (pattern)";
// several patterns of one type are separated by ';' there and by spaces here.
QStringList FiltriQt(const std::string& filter)
{
    const QStringList parti = QString::fromStdString(filter).split(u'|');
    QStringList filtri;
    for (qsizetype i = 0; i + 1 < parti.size(); i += 2) {
        QString schemi = parti[i + 1];
        schemi.replace(u';', u' ');
        filtri << QStringLiteral("%1 (%2)").arg(parti[i], schemi);
    }
    return filtri;
}

QString Suffisso(const std::string& defaultExt)
{
    QString suffisso = QString::fromStdString(defaultExt);
    if (suffisso.startsWith(u'.'))
        suffisso.remove(0, 1);
    return suffisso;
}

} // namespace

CodiceErrore CommonDialogQt::ShowOpen()
{
    return MostraFile(false);
}

CodiceErrore CommonDialogQt::ShowSave()
{
    return MostraFile(true);
}

CodiceErrore CommonDialogQt::MostraFile(bool salva)
{
    const FinestraDellaDomanda finestra(m_finestra);
    // Titled as the menu items that open them.
    QFileDialog dialogo(finestra.get(),
                        salva ? QStringLiteral("Salva con nome") : QStringLiteral("Apri"),
                        QString::fromStdString(InitDir));
    dialogo.setWindowModality(Qt::ApplicationModal);
    // The callers test the extension and ask about overwriting themselves,
    // and the open dialog must take a name typed for a file not yet there.
    dialogo.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialogo.setAcceptMode(salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::AnyFile);
    const QStringList filtri = FiltriQt(Filter);
    if (!filtri.isEmpty())
        dialogo.setNameFilters(filtri);
    dialogo.setDefaultSuffix(Suffisso(DefaultExt));
    dialogo.selectFile(QString::fromStdString(FileName));

    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return CancelError ? ErrAnnullato : NessunErrore;

    const QFileInfo scelto(dialogo.selectedFiles().constFirst());
    // The callers rely on the chosen folder becoming the working directory;
    // a folder that cannot become it fails the choice as a whole.
    if (!QDir::setCurrent(scelto.absolutePath()))
        return ErrPercorsoNonTrovato;
    // Paths are UTF-8 (QFile::encodeName would give Windows' ANSI code
    // page), with the system's separators, as the working folder they are
    // compared with and joined to has them.
    FileName = QDir::toNativeSeparators(scelto.absoluteFilePath()).toStdString();
    FileTitle = scelto.fileName().toStdString();
    return NessunErrore;
}

CodiceErrore CommonDialogQt::ShowPrinter()
{
    const FinestraDellaDomanda finestra(m_finestra);
    const std::optional<int> copie = m_stampante.MostraDialogo(finestra.get());
    if (copie)
        Copies = *copie;
    return !copie && CancelError ? ErrAnnullato : NessunErrore;
}

} // namespace brenvalo
