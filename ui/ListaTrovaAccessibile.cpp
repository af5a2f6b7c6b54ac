// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ListaTrovaAccessibile.h"

#include <QListWidget>
#include <QPointer>
#include <QWindow>

namespace brenvalo {

namespace {

// Gives a screen reader one child interface per row of the list widget. The list's interface
// creates an entry when a client first asks for that row, leaves it with Qt's accessibility cache
// and keeps its id by row number, so that repeated questions get the same object. An entry stores
// its row and reads text, place and state from the widget at each call. Its press action goes back
// through the list's interface, which selects the row and queues the opening. Inserted, removed or
// reordered rows and a model reset discard the entries.
class VoceAccessibile : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    VoceAccessibile(QListWidget* lista, int riga) : m_lista(lista), m_riga(riga) {}

    // The pointer clears itself when the widget dies, and the count covers a shorter list: with 4
    // rows left, an entry for row 4 is no longer valid. Negative rows are refused by child()
    // before an entry is made.
    bool isValid() const override { return m_lista && m_riga < m_lista->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return m_lista ? m_lista->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_lista.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text tipo) const override
    {
        if (tipo != QAccessible::Name || !isValid())
            return {};
        return m_lista->item(m_riga)->text();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect posto = m_lista->visualItemRect(m_lista->item(m_riga));
        // visualItemRect answers in viewport coordinates, while accessibility clients expect
        // screen ones.
        return {m_lista->viewport()->mapToGlobal(posto.topLeft()), posto.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State stato;
        if (!isValid())
            return stato;
        stato.selectable = true;
        stato.focusable = true;
        stato.selected = m_lista->item(m_riga)->isSelected();
        stato.focused = m_lista->hasFocus() && m_lista->currentRow() == m_riga;
        const QRect vista(m_lista->viewport()->mapToGlobal(QPoint()), m_lista->viewport()->size());
        // Both rectangles are in screen coordinates, so an entry scrolled wholly out of the
        // viewport counts as invisible, one partly in view does not.
        stato.invisible = !vista.intersects(rect());
        return stato;
    }
    void* interface_cast(QAccessible::InterfaceType tipo) override
    {
        // The cast matters: the action interface is the second base, and a plain this turned into
        // void* would point at the first.
        return tipo == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    // Press opens the entry; Toggle selects it, as Qt's own entries do.
    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
    void doAction(const QString& azione) override
    {
        // The parent comes from Qt's lookup as a general interface; unless it is this file's list
        // there is no Apri to call.
        auto* elenco = dynamic_cast<ListaTrovaAccessibile*>(parent());
        if (!isValid() || !elenco)
            return;
        if (azione == pressAction())
            elenco->Apri(m_riga);
        else if (azione == toggleAction())
            m_lista->setCurrentRow(m_riga);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QListWidget> m_lista;
    int m_riga;
};

} // namespace

ListaTrovaAccessibile::ListaTrovaAccessibile(QListWidget* lista, std::function<void()> apri)
    : QAccessibleWidget(lista, QAccessible::List), m_apri(std::move(apri))
{
    // Rows added, removed or sorted: each row may hold another entry now.
    QAbstractItemModel* modello = lista->model();
    for (const auto segnale :
         {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
        // This interface is no QObject, so m_contesto stands in as the connections' context.
        QObject::connect(modello, segnale, &m_contesto, [this] { Dimentica(); });
    }
    QObject::connect(modello, &QAbstractItemModel::modelReset, &m_contesto,
                     [this] { Dimentica(); });
    QObject::connect(modello, &QAbstractItemModel::layoutChanged, &m_contesto,
                     [this] { Dimentica(); });
}

ListaTrovaAccessibile::~ListaTrovaAccessibile()
{
    // The cache owns the entries by id and would keep them after the list's interface has gone.
    Dimentica();
}

QListWidget* ListaTrovaAccessibile::lista() const
{
    return static_cast<QListWidget*>(widget());
}

int ListaTrovaAccessibile::childCount() const
{
    return lista()->count();
}

QAccessibleInterface* ListaTrovaAccessibile::child(int indice) const
{
    if (indice < 0 || indice >= childCount())
        return nullptr;
    // Zero marks a row not asked for yet. With 5 rows, a first child(2) makes 5 slots and fills
    // slot 2 alone.
    if (m_voci.size() < std::size_t(childCount()))
        m_voci.resize(std::size_t(childCount()), 0);
    QAccessible::Id& id = m_voci[std::size_t(indice)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(new VoceAccessibile(lista(), indice));
    return QAccessible::accessibleInterface(id);
}

int ListaTrovaAccessibile::indexOfChild(const QAccessibleInterface* figlio) const
{
    // Compares with entries already created and makes none; an interface that is not among them
    // gives -1.
    for (std::size_t i = 0; i < m_voci.size(); ++i)
        if (m_voci[i] && QAccessible::accessibleInterface(m_voci[i]) == figlio)
            return int(i);
    return -1;
}

QAccessibleInterface* ListaTrovaAccessibile::childAt(int x, int y) const
{
    const QPoint punto = lista()->viewport()->mapFromGlobal(QPoint(x, y));
    QListWidgetItem* voce = lista()->itemAt(punto);
    return voce ? child(lista()->row(voce)) : nullptr;
}

QAccessibleInterface* ListaTrovaAccessibile::focusChild() const
{
    // With no current row currentRow() is -1, which child() turns into null.
    return lista()->hasFocus() ? child(lista()->currentRow()) : nullptr;
}

void ListaTrovaAccessibile::Apri(int riga)
{
    // The row comes first because m_apri takes no argument and opens whatever is selected by then.
    // Tying the queued call to the list drops it if the list is destroyed meanwhile.
    lista()->setCurrentRow(riga);
    QMetaObject::invokeMethod(lista(), m_apri, Qt::QueuedConnection);
}

void ListaTrovaAccessibile::Dimentica()
{
    // An entry kept past a change would speak for another title: after an insertion at row 0, the
    // old row 2 is row 3. Emptying the vector makes child() start afresh at the new count.
    for (const QAccessible::Id id : m_voci)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    m_voci.clear();
}

} // namespace brenvalo
