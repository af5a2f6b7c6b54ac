// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FormTrova.h"

#include "qt/Caratteri.h"
#include "qt/Codifica1252.h"
#include "qt/DentroSchermo.h"
#include "qt/FinestraSecondaria.h"
#include "qt/OrdineItaliano.h"
#include "qt/RuoloFinestra.h"
#include "qt/SenzaIngrandimento.h"
#include "qt/Twips.h"
#include "ui/Immagini.h"
#include "ui/ListaTrovaAccessibile.h"
#include "ui/TastiElenco.h"

#include <QAccessible>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace brenvalo {

namespace {

// The entry's own bytes travel with it: decoding is only for the eye.
constexpr int RuoloTesto = Qt::UserRole;

// A title in the order an Italian reader expects: without regard to case,
// an accented letter in its letter's place.
class VoceTrova : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;

    bool operator<(const QListWidgetItem& altra) const override
    {
        return ConfrontaItaliano(text(), altra.text()) < 0;
    }
};

constexpr char ProprietaRisultati[] = "brenvalo_risultati";

QAccessibleInterface* FabbricaAccessibili(const QString&, QObject* oggetto)
{
    auto* lista = qobject_cast<QListWidget*>(oggetto);
    auto* form = lista ? qobject_cast<FormTrova*>(lista->window()) : nullptr;
    if (!form || !lista->property(ProprietaRisultati).toBool())
        return nullptr;
    return new ListaTrovaAccessibile(lista, [form = QPointer(form)] {
        if (form)
            form->ApriSelezionata();
    });
}

} // namespace

FormTrova::FormTrova(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FormTrova"));
    ImpostaRuoloFinestra(*this, QAccessible::Window);
    setWindowTitle(QStringLiteral("Trova"));
    setWindowIcon(IconaTrova());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    ImpostaFinestraSecondaria(*this);
    new SenzaIngrandimento(*this);
    TieniDentroSchermo(*this);
    setGeometry(RettangoloTwips(9240, 2835, 4305, 3690));

    static const bool fabbrica = (QAccessible::installFactory(FabbricaAccessibili), true);
    Q_UNUSED(fabbrica);
    m_listTrova = new QListWidget(this);
    m_listTrova->setProperty(ProprietaRisultati, true);
    RifaiInterfaccia(*m_listTrova);
    m_listTrova->setObjectName(QStringLiteral("ListTrova"));
    m_listTrova->setGeometry(RettangoloTwips(120, 120, 4095, 2985));
    m_listTrova->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listTrova->setSortingEnabled(true);
    // The list has no caption of its own for a screen reader to announce.
    m_listTrova->setAccessibleName(QStringLiteral("Risultati della ricerca"));
    m_listTrova->viewport()->installEventFilter(this);
    m_listTrova->installEventFilter(this);
    new TastiElenco(*this, *m_listTrova, [this] { return ApriSelezionata(); });

    m_commandChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    m_commandChiudi->setObjectName(QStringLiteral("CommandChiudi"));
    m_commandChiudi->setGeometry(RettangoloTwips(1680, 3240, 1095, 375));
    m_commandChiudi->setFont(CarattereMsSansSerif(true));
    // Enter presses it as Space does, as in the main window.
    m_commandChiudi->setAutoDefault(true);
    connect(m_commandChiudi, &QPushButton::clicked, this, &QWidget::hide);

    setTabOrder(m_listTrova, m_commandChiudi);
}

void FormTrova::Svuota()
{
    m_listTrova->clear();
}

void FormTrova::Aggiungi(const Testo& titolo)
{
    auto* voce = new VoceTrova(DecodificaTesto(titolo));
    voce->setData(RuoloTesto, QByteArray(titolo.data(), static_cast<qsizetype>(titolo.size())));
    m_listTrova->addItem(voce);
}

void FormTrova::Rimuovi(const Testo& titolo)
{
    const QByteArray byte(titolo.data(), static_cast<qsizetype>(titolo.size()));
    for (int riga = m_listTrova->count() - 1; riga >= 0; --riga)
        if (m_listTrova->item(riga)->data(RuoloTesto).toByteArray() == byte)
            delete m_listTrova->takeItem(riga);
}

void FormTrova::Mostra()
{
    MostraDavanti(*this);
    if (m_listTrova->count() > 0)
        m_listTrova->setCurrentRow(0);
    m_listTrova->setFocus();
}

bool FormTrova::ApriSelezionata()
{
    const auto voce = VoceSelezionata();
    if (voce)
        emit ListTrovaDblClick(voce);
    return voce.has_value();
}

std::optional<Testo> FormTrova::VoceSelezionata() const
{
    const QList<QListWidgetItem*> selezionate = m_listTrova->selectedItems();
    if (selezionate.isEmpty())
        return std::nullopt;
    return selezionate.first()->data(RuoloTesto).toByteArray().toStdString();
}

// Qt tells a screen reader of the list as it takes the keyboard, not of
// the entry selected in it: Orca said "List with 5 items" and never which
// one Enter would open. The entry follows, whenever the list takes the
// keyboard: the window shown, shown again, or gone back to.
void FormTrova::AnnunciaSelezionata()
{
    const int riga = m_listTrova->currentRow();
    if (riga < 0 || !m_listTrova->hasFocus())
        return;
    QAccessibleEvent evento(m_listTrova, QAccessible::Focus);
    evento.setChild(riga);
    QAccessible::updateAccessibility(&evento);
}

bool FormTrova::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == m_listTrova && evento->type() == QEvent::FocusIn)
        QTimer::singleShot(0, this, &FormTrova::AnnunciaSelezionata);
    if (oggetto == m_listTrova->viewport() && evento->type() == QEvent::MouseButtonDblClick) {
        const auto* clic = static_cast<QMouseEvent*>(evento);
        if (m_listTrova->itemAt(clic->position().toPoint()))
            emit ListTrovaDblClick(VoceSelezionata());
        else
            emit ListTrovaDblClick(std::nullopt);
    }
    return QWidget::eventFilter(oggetto, evento);
}

} // namespace brenvalo
