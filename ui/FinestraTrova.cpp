// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FinestraTrova.h"

#include "ui/FormTrova.h"

namespace brenvalo {

FinestraTrova::FinestraTrova(DoppioClic suDoppioClic) : m_suDoppioClic(std::move(suDoppioClic)) {}

FinestraTrova::~FinestraTrova()
{
    delete m_form;
}

void FinestraTrova::CreaSeAssente()
{
    if (m_form)
        return;
    m_form = new FormTrova;
    QObject::connect(m_form, &FormTrova::ListTrovaDblClick,
                     [this](const std::optional<Testo>& voce) { m_suDoppioClic(voce); });
}

void FinestraTrova::Svuota()
{
    Form().Svuota();
}

void FinestraTrova::Aggiungi(const Testo& titolo)
{
    Form().Aggiungi(titolo);
}

void FinestraTrova::Mostra()
{
    Form().Mostra();
}

void FinestraTrova::Rimuovi(const Testo& titolo)
{
    Form().Rimuovi(titolo);
}

// Trova always creates the window first; the user may have closed it since.
FormTrova& FinestraTrova::Form()
{
    CreaSeAssente();
    return *m_form;
}

} // namespace brenvalo
