// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Form1.h"

#include "comandi/ComandiFile.h"
#include "comandi/ComandiPrestiti.h"
#include "comandi/ComandiRecord.h"
#include "comandi/Ricerca.h"
#include "comandi/Stampa.h"
#include "ui/FinestraInformazioni.h"
#include "ui/FinestraPrestiti.h"

#include <QKeyEvent>
#include <QMenuBar>

namespace brenvalo {

void Form1::CreaMenu()
{
    auto voce = [this](QMenu* menu, const char* nome, const char* didascalia,
                       const QKeySequence& tasti, auto comando) {
        QAction* azione = menu->addAction(QString::fromUtf8(didascalia));
        azione->setObjectName(QString::fromUtf8(nome));
        azione->setShortcut(tasti);
        Collega(azione, comando);
        if (!tasti.isEmpty()) {
            m_scorciatoie.append(tasti);
            azione->installEventFilter(this);
        }
    };
    auto separatore = [](QMenu* menu, const char* nome) {
        menu->addSeparator()->setObjectName(QString::fromUtf8(nome));
    };
    ComandiForm1& c = m_comandi;

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    voce(file, "mnuFileNuovo", "&Nuovo", Qt::CTRL | Qt::Key_N, [&c] { c.record.Nuovo(); });
    voce(file, "mnuFileApri", "&Apri", Qt::CTRL | Qt::Key_A, [&c] { c.file.Apri(); });
    separatore(file, "separatore1");
    voce(file, "mnuFileSalva", "&Salva", Qt::CTRL | Qt::Key_S, [&c] { c.file.Salva(); });
    voce(file, "mnuFileSalvaConNome", "Salva con nome", QKeySequence(),
         [&c] { c.file.SalvaConNome(); });
    voce(file, "mnuFileEsporta", "Esporta…", QKeySequence(),
         [&c] { c.prestiti.EsportaCatalogo(); });
    separatore(file, "separatore2");
    voce(file, "mnuFileStampa", "Stam&pa", Qt::CTRL | Qt::Key_P,
         [this] { Stampa(m_modello, m_comandi.servizi); });
    voce(file, "mnuFileEsci", "&Esci", Qt::CTRL | Qt::Key_E, [&c] { c.record.Esci(); });

    QMenu* strumenti = menuBar()->addMenu(QStringLiteral("Stru&menti"));
    strumenti->setObjectName(QStringLiteral("mnuStrumenti"));
    voce(strumenti, "mnuStrumentiVisualizza", "&Visualizza", Qt::CTRL | Qt::Key_V,
         [&c] { c.record.Visualizza(); });
    voce(strumenti, "mnuStrumentiInserisci", "&Inserisci", Qt::CTRL | Qt::Key_I,
         [&c] { c.record.Inserisci(); });
    voce(strumenti, "mnuStrumentiTrova", "&Trova", Qt::CTRL | Qt::Key_T,
         [&c] { c.ricerca.Trova(); });
    voce(strumenti, "mnuStrumentiPrestiti", "&Prestiti", Qt::CTRL | Qt::Key_R,
         [&c] { c.finestraPrestiti.Mostra(); });

    // A menu bar entry without items: choosing it acts at once.
    QAction* about = menuBar()->addAction(QStringLiteral("&?"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    Collega(about, [&c] { c.informazioni.Mostra(); });
}

// Chosen in a menu (by the mouse, by its keys, by an accessibility client's
// press), a command runs once the menu's activation has returned, so that a
// modal box it opens does not hold the press's reply. A shortcut runs it at
// once: keys typed right after it meet the command's effects.
void Form1::Collega(QAction* azione, const std::function<void()>& comando)
{
    connect(azione, &QAction::triggered, this, [this, comando] {
        if (m_daScorciatoia)
            comando();
        else
            QMetaObject::invokeMethod(this, comando, Qt::QueuedConnection);
    });
}

bool Form1::ScorciatoiaDelMenu(const QKeySequence& tasti) const
{
    return m_scorciatoie.contains(tasti);
}

// A field box claims Ctrl+V, Ctrl+A, Ctrl+E... for paste, select all, end of
// line; the menus' shortcuts win in the whole window, so the box never sees
// the override request for them. An action then takes its shortcut as ever,
// the flag telling its command how it came.
bool Form1::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::ShortcutOverride) {
        auto* tasto = static_cast<QKeyEvent*>(evento);
        if (ScorciatoiaDelMenu(QKeySequence(tasto->keyCombination()))) {
            evento->ignore();
            return true;
        }
    }
    if (evento->type() == QEvent::Shortcut && qobject_cast<QAction*>(oggetto)) {
        m_daScorciatoia = true;
        oggetto->event(evento);
        m_daScorciatoia = false;
        return true;
    }
    return QMainWindow::eventFilter(oggetto, evento);
}

} // namespace brenvalo
