// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "comandi/Ricerca.h"

#include <QPointer>

#include <functional>
#include <optional>

namespace brenvalo {

class FormTrova;

// Keeps the results window FormTrova, which exists at most once and is
// destroyed by its close box.
class FinestraTrova : public ElencoTrova {
public:
    using DoppioClic = std::function<void(const std::optional<Testo>& voce)>;
    explicit FinestraTrova(DoppioClic suDoppioClic);
    ~FinestraTrova() override;
    FinestraTrova(const FinestraTrova&) = delete;
    FinestraTrova& operator=(const FinestraTrova&) = delete;

    void CreaSeAssente() override;
    void Svuota() override;
    void Aggiungi(const Testo& titolo) override;
    void Mostra() override;
    void Rimuovi(const Testo& titolo) override;

private:
    FormTrova& Form();

    DoppioClic m_suDoppioClic;
    QPointer<FormTrova> m_form;
};

} // namespace brenvalo
