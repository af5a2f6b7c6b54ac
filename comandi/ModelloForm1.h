// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Schedario.h"

#include <array>
#include <string>

namespace brenvalo {

enum Modo { ModoNessuno, ModoVisualizza, ModoInserisci, ModoTrova };

// PannelloRecord / PulsantiScorrimento / PulsantiInserimento, always set whole.
enum StatoVista { VistaNascosta, VistaScorrimento, VistaInserimento };

// What the main window's widgets do for the model: mirror the display state
// and the texts the program sets into the field boxes.
class SpecchioForm1 {
public:
    virtual ~SpecchioForm1() = default;
    virtual void MostraVista(StatoVista vista) = 0;
    // Sets a box's text without reporting it back: the model has already run
    // the field box handler for it.
    virtual void MostraTesto(Campo campo, const Testo& testo) = 0;
    // The record's place, for a screen reader; annuncia: the record shown
    // has just been set, so the place is news.
    virtual void MostraPosto(const std::string& /*posto*/, bool /*annuncia*/) {}
};

// The main window without widgets: its state, its display state, the eleven
// field boxes and their change handler. The commands work only through this,
// so they run the same with or without a window on screen.
class ModelloForm1 {
public:
    explicit ModelloForm1(Schedario& schedario) : m_schedario(schedario) {}

    Schedario& schedario() { return m_schedario; }
    const Schedario& schedario() const { return m_schedario; }

    void Collega(SpecchioForm1* specchio);

    Modo Modalita = ModoNessuno;
    bool Modificato = false;
    bool UltimoRecord = false;
    std::string Percorso;
    std::string NomeFile;

    StatoVista Vista() const { return m_vista; }
    void ImpostaVista(StatoVista vista);

    // Fill the boxes from record i (the caller has made it current), or
    // empty them; one box after the other in field order, each running the
    // field box handler.
    void MostraRecord(std::int16_t i);
    void SvuotaCampi();
    // Makes record i current and fills the boxes from it, its place told;
    // 0, in an empty catalogue, keeps the boxes' texts.
    void VaiAlRecord(std::int16_t i);
    // The same in the browsing display.
    void ScorriA(std::int16_t i);
    // The entry display for a new record: no record is current, so none
    // takes the texts the boxes get next.
    void PreparaInserimento();

    // Where the panel stands: "Record 3 di 20", "Nuovo record" while one is
    // typed, "Nessun record" when none is current.
    std::string Posto() const;

    const Testo& TestoCampo(Campo campo) const { return m_campi[campo]; }
    // The eleven boxes' texts, as a record.
    const Scheda& TestiCampi() const { return m_campi; }
    // The program sets a box's text.
    void ImpostaTesto(Campo campo, const Testo& testo);
    // The field box handler: a box's text changed (typed, or set by the
    // program). Setting a box to the text it already holds is no change.
    void TestoCambiato(Campo campo, const Testo& testo);

private:
    // The field box handler's work, once the text is known to be new.
    void Cambia(Campo campo, const Testo& testo);
    void AggiornaPosto(bool annuncia);

    Schedario& m_schedario;
    SpecchioForm1* m_specchio = nullptr;
    StatoVista m_vista = VistaNascosta;
    Scheda m_campi;
};

} // namespace brenvalo
