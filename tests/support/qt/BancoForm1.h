// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Schedario.h"
#include "datafile/CanaleDati.h"
#include "tests/support/comandi/ServiziFinti.h"
#include "ui/Form1.h"
#include "ui/Programma.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace brenvalo {

// The whole program on scripted services, started in an empty temporary
// folder (so without a data file), its window shown and active.
class BancoForm1 : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Form1& form1() { return m_programma->form1(); }
    ModelloForm1& modello() { return m_programma->modello(); }
    Schedario& schedario() { return *m_schedario; }

    template <class T = QWidget> T* Controllo(const char* nome)
    {
        T* controllo = form1().findChild<T*>(QString::fromLatin1(nome));
        if (!controllo)
            throw std::runtime_error(std::string("no control named ") + nome);
        return controllo;
    }

    // Records with the given authors, titled T1, T2..., in the order given
    // (as a data file would hold them).
    void Carica(const std::vector<std::string>& autori);
    // Makes record i current and shows it, as the commands do.
    void MostraScheda(std::int16_t i);

    std::string cartella() const { return m_cartella.path().toStdString(); }

    ServiziFinti servizi;

private:
    QTemporaryDir m_cartella;
    QString m_cartellaPrima;
    std::unique_ptr<Schedario> m_schedario = std::make_unique<Schedario>();
    CanaleDati m_canale;
    std::unique_ptr<Programma> m_programma;
};

} // namespace brenvalo
