// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>
#include <QObject>

#include <functional>
#include <vector>

class QListWidget;

namespace brenvalo {

// The results list as a screen reader knows it: a list of entries, each
// with an action that opens it, as Enter or a double-click does. Qt's own
// list items offer only a toggle of their selection, and its item classes
// are not public: the entries here are interfaces of our own.
class ListaTrovaAccessibile : public QAccessibleWidget {
public:
    // apri: opens the selected entry.
    ListaTrovaAccessibile(QListWidget* lista, std::function<void()> apri);
    ~ListaTrovaAccessibile() override;

    int childCount() const override;
    QAccessibleInterface* child(int indice) const override;
    int indexOfChild(const QAccessibleInterface* figlio) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QListWidget* lista() const;
    // Selects the entry in that row, then opens it once the caller has
    // returned: a question it asks would hold the client's reply.
    void Apri(int riga);

private:
    // The entries' interfaces live until the list's rows change.
    void Dimentica();

    std::function<void()> m_apri;
    mutable std::vector<QAccessible::Id> m_voci;
    // Ends the model's connections with this interface, which the cache
    // deletes as the list goes, before the list's model goes.
    QObject m_contesto;
};

} // namespace brenvalo
