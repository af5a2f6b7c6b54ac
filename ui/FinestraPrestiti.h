// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "comandi/ComandiPrestiti.h"
#include "comandi/RegistroPrestiti.h"

#include <QPointer>

#include <functional>

namespace brenvalo {

class FormPrestiti;

// Keeps the loans window, which exists at most once and is destroyed by its
// close box, with the register it shows.
class FinestraPrestiti {
public:
    // oggi: the day the late books are counted against.
    FinestraPrestiti(const Schedario& schedario, ComandiPrestiti& comandi,
                     std::function<Data()> oggi = Oggi);
    ~FinestraPrestiti();
    FinestraPrestiti(const FinestraPrestiti&) = delete;
    FinestraPrestiti& operator=(const FinestraPrestiti&) = delete;

    // Strumenti > Prestiti.
    void Mostra();
    // The window, when it exists.
    FormPrestiti* Form() const;

    static Data Oggi();

private:
    const Schedario& m_schedario;
    ComandiPrestiti& m_comandi;
    std::function<Data()> m_oggi;
    RegistroPrestiti m_registro;
    QPointer<FormPrestiti> m_form;
};

} // namespace brenvalo
