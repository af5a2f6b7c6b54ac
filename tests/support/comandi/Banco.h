// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "comandi/ComandiFile.h"
#include "comandi/ComandiRecord.h"
#include "comandi/ModelloForm1.h"
#include "comandi/Ricerca.h"
#include "core/Schedario.h"
#include "datafile/CanaleDati.h"
#include "tests/support/CatalogoProva.h"
#include "tests/support/ComeNessuno.h"
#include "tests/support/FileProva.h"
#include "tests/support/comandi/ServiziFinti.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace brenvalo {

// A record with a recognisable text in every field: "<field name> <tag>".
Scheda Libro(const std::string& autore, const std::string& titolo, const std::string& tag);

// The window's side of the model, logged with the services' calls so that a
// test sees in which order a command changes the display, fills the boxes
// and asks its questions. A run of box changes is one "Riquadri" entry.
class SpecchioRegistrato : public SpecchioForm1 {
public:
    explicit SpecchioRegistrato(std::vector<std::string>& registro) : m_registro(registro) {}
    void MostraVista(StatoVista vista) override;
    void MostraTesto(Campo, const Testo&) override;

private:
    std::vector<std::string>& m_registro;
};

// The results window, reduced to its calls, logged with the services' own.
class ElencoFinto : public ElencoTrova {
public:
    explicit ElencoFinto(std::vector<std::string>& registro) : m_registro(registro) {}
    void CreaSeAssente() override { m_registro.push_back("CreaSeAssente"); }
    void Svuota() override { m_registro.push_back("Svuota"); }
    void Aggiungi(const Testo& titolo) override;
    void Mostra() override { m_registro.push_back("Mostra"); }
    void Rimuovi(const Testo& titolo) override;

private:
    std::vector<std::string>& m_registro;
};

// What every command test works on: the store (on the heap, it is large),
// the window model, the data channel, the scripted services and the
// commands, wired as the program wires them.
struct Banco {
    std::unique_ptr<Schedario> archivio = std::make_unique<Schedario>();
    ModelloForm1 form{*archivio};
    CanaleDati canale;
    ServiziFinti servizi;
    // Off until a test gives it a folder.
    Recupero recupero{std::string()};
    ComandiFile file{form, canale, servizi, &recupero};
    ComandiRecord record{form, file, servizi};
    ElencoFinto elenco{servizi.Chiamate};
    Ricerca ricerca{form, servizi, elenco};

    // Puts the records in the store in the given order, as a load does.
    void Riempi(const std::vector<Scheda>& libri);
    std::vector<Scheda> Contenuto() const;
    Scheda Riquadri() const; // the eleven boxes' texts
    // From now on the display changes and box fills go into the log too.
    void RegistraFinestra();
    // Types t into a box, as the user would.
    void Digita(Campo campo, const std::string& t) { form.TestoCambiato(campo, t); }

private:
    SpecchioRegistrato m_specchio{servizi.Chiamate};
};

// A fresh folder that is the working directory for the test's lifetime;
// the previous working directory comes back afterwards.
class CartellaDiProva {
public:
    CartellaDiProva();
    ~CartellaDiProva();
    CartellaDiProva(const CartellaDiProva&) = delete;
    CartellaDiProva& operator=(const CartellaDiProva&) = delete;

    const std::filesystem::path& Percorso() const { return m_percorso; }
    std::string operator/(const std::string& nome) const { return (m_percorso / nome).string(); }

private:
    std::filesystem::path m_precedente;
    prova::CartellaTemporanea m_cartella;
    std::filesystem::path m_percorso;
};

using prova::ComeNessuno;
using prova::ConMemoriaLimitata;
using prova::ContenutoFile;
using prova::DatiDi;
using prova::GruppoNessuno;
using prova::Nessuno;
using prova::ScriviFile;

} // namespace brenvalo
