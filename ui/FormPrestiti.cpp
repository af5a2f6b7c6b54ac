// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FormPrestiti.h"

#include "qt/FinestraSecondaria.h"
#include "qt/RuoloFinestra.h"
#include "ui/Immagini.h"
#include "ui/ModelloTabellaPrestiti.h"
#include "ui/TastiElenco.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace brenvalo {

namespace {

QPushButton* Pulsante(const char* nome, const QString& didascalia, QWidget* genitore)
{
    auto* pulsante = new QPushButton(didascalia, genitore);
    pulsante->setObjectName(QString::fromLatin1(nome));
    // Enter presses it as Space does, as in the other windows.
    pulsante->setAutoDefault(true);
    return pulsante;
}

} // namespace

FormPrestiti::FormPrestiti(RegistroPrestiti& registro, Azioni azioni, QWidget* parent)
    : QWidget(parent, Qt::Window), m_registro(registro), m_azioni(std::move(azioni))
{
    setObjectName(QStringLiteral("FormPrestiti"));
    ImpostaRuoloFinestra(*this, QAccessible::Window);
    setWindowTitle(QStringLiteral("Prestiti"));
    setWindowIcon(IconaTrova());
    ImpostaFinestraSecondaria(*this);
    resize(780, 420);

    m_riepilogo = new QLabel(this);
    m_riepilogo->setObjectName(QStringLiteral("LabelRiepilogo"));

    m_modello = new ModelloTabellaPrestiti(m_registro, this);
    m_tabella = new QTableView(this);
    m_tabella->setObjectName(QStringLiteral("TabellaPrestiti"));
    m_tabella->setAccessibleName(QStringLiteral("Libri in prestito"));
    m_tabella->setModel(m_modello);
    m_tabella->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabella->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabella->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabella->setTabKeyNavigation(false);
    m_tabella->setWordWrap(false);
    m_tabella->verticalHeader()->hide();
    m_tabella->horizontalHeader()->setStretchLastSection(true);
    // Widths of their own rather than measured: measuring a thousand rows'
    // texts would take longer than all the rest of the opening.
    const int larghezze[] = {190, 120, 120, 55, 95};
    for (int c = 0; c < int(std::size(larghezze)); ++c)
        m_tabella->horizontalHeader()->resizeSection(c, larghezze[c]);
    m_tabella->horizontalHeader()->setSortIndicator(int(m_registro.Colonna()),
                                                    m_registro.Crescente() ? Qt::AscendingOrder
                                                                           : Qt::DescendingOrder);
    m_tabella->setSortingEnabled(true);
    new TastiElenco(*this, *m_tabella, [this] { return ApriSelezionata(); });
    connect(m_tabella, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& indice) {
        if (indice.isValid())
            ApriSelezionata();
    });
    m_riepilogo->setBuddy(m_tabella);

    m_perClasse = new QCheckBox(QStringLiteral("Una &classe per pagina"), this);
    m_perClasse->setObjectName(QStringLiteral("CheckPerClasse"));
    m_stampa = Pulsante("CommandStampaElenco", QStringLiteral("&Stampa elenco"), this);
    m_esporta = Pulsante("CommandEsporta", QStringLiteral("&Esporta…"), this);
    m_chiudi = Pulsante("CommandChiudi", QStringLiteral("Chiudi"), this);
    connect(m_stampa, &QPushButton::clicked, this,
            [this] { m_azioni.stampa(m_perClasse->isChecked()); });
    connect(m_esporta, &QPushButton::clicked, this, [this] { m_azioni.esporta(); });
    connect(m_chiudi, &QPushButton::clicked, this, &QWidget::hide);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(m_perClasse);
    pulsanti->addStretch();
    pulsanti->addWidget(m_stampa);
    pulsanti->addWidget(m_esporta);
    pulsanti->addWidget(m_chiudi);
    auto* finestra = new QVBoxLayout(this);
    finestra->addWidget(m_riepilogo);
    finestra->addWidget(m_tabella);
    finestra->addLayout(pulsanti);
    setTabOrder(m_tabella, m_perClasse);
    setTabOrder(m_perClasse, m_stampa);
    setTabOrder(m_stampa, m_esporta);
    setTabOrder(m_esporta, m_chiudi);
}

void FormPrestiti::Aggiorna()
{
    const QModelIndex corrente = m_tabella->currentIndex();
    // The book, not its record's number, which a deletion or an insertion
    // in the main window gives to another.
    std::optional<RigaPrestito> scelta;
    if (corrente.isValid())
        scelta = m_registro.Righe()[std::size_t(corrente.row())];
    m_azioni.aggiorna();
    m_modello->Ricarica();
    const QString riepilogo = QString::fromUtf8(m_registro.Riepilogo());
    m_riepilogo->setText(riepilogo);
    m_tabella->setAccessibleDescription(riepilogo);
    const std::size_t riga = scelta ? m_registro.Posizione(*scelta).value_or(0) : 0;
    if (!m_registro.Righe().empty())
        m_tabella->setCurrentIndex(
            m_modello->index(int(riga), corrente.isValid() ? corrente.column() : 0));
}

void FormPrestiti::Mostra()
{
    Aggiorna();
    MostraDavanti(*this);
    m_tabella->setFocus();
}

bool FormPrestiti::ApriSelezionata()
{
    const QModelIndexList righe = m_tabella->selectionModel()->selectedRows();
    if (righe.isEmpty())
        return false;
    const RigaPrestito riga = m_registro.Righe()[std::size_t(righe.first().row())];
    if (!m_azioni.apri(riga))
        Aggiorna();
    return true;
}

bool FormPrestiti::event(QEvent* evento)
{
    // Whatever the main window changed meanwhile shows once this one is
    // back: as it becomes active, and as the mouse comes into it while
    // inactive, since a click may reach a row before the window manager
    // activates the window. While it stays active nothing else can change.
    if (evento->type() == QEvent::WindowActivate ||
        (evento->type() == QEvent::Enter && !isActiveWindow()))
        Aggiorna();
    return QWidget::event(evento);
}

} // namespace brenvalo
