// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/CodiceErrore.h"
#include "core/Scheda.h"
#include "services/DocumentoElenco.h"

#include <cstdint>
#include <string>
#include <utility>

namespace brenvalo {

// What the windows need of the desktop: message box, input box, the common
// file and printer dialogs, printing the main window, the beep and ending
// the program. Texts here are UTF-8; paths are the host's bytes.

// A text the desktop shows, in UTF-8: a message, a title, a prompt. A type of
// its own, so that a catalogue's Testo (Windows-1252) cannot pass for one: a
// literal of the program's own becomes one by itself, any other string only
// when said so.
class TestoUtf8 {
public:
    TestoUtf8(const char* testo) : m_byte(testo) {}
    explicit TestoUtf8(std::string byte) : m_byte(std::move(byte)) {}

    const std::string& Byte() const { return m_byte; }

private:
    std::string m_byte;
};

enum Icona { IconaErrore, IconaDomanda, IconaAvviso, IconaInformazione };
// The first button of a set is the default one, but in PulsantiSiNoPredefinitoNo:
// Yes, No with No the default, for a question whose Yes loses data. Closing a
// box by Escape or by its frame answers its last button, but in
// PulsantiSiNoChiudiAnnulla: Yes, No, closing answers RispostaAnnulla, for a
// question whose No must be a press of No.
enum Pulsanti {
    PulsanteOk,
    PulsantiSiNo,
    PulsantiSiNoAnnulla,
    PulsantiSiNoPredefinitoNo,
    PulsantiSiNoChiudiAnnulla,
};
enum Risposta { RispostaOk, RispostaSi, RispostaNo, RispostaAnnulla };

// Our stand-in for the system's common dialog control. The callers set the
// members, call a Show operation, then read the results from the members.
// Each Show returns NessunErrore on a confirmed choice, ErrAnnullato on a
// cancel when CancelError is set (NessunErrore otherwise), or another nonzero code on a failure.
class CommonDialog {
public:
    virtual ~CommonDialog() = default;

    std::string InitDir;
    std::string FileName;   // before: the name field; after: the full path chosen
    std::string DefaultExt; // e.g. ".dat"
    std::string Filter;     // "description|pattern"
    bool CancelError = false;
    std::string FileTitle; // after: the bare name chosen
    int Copies = 1;        // after ShowPrinter; callers take it as 16-bit

    // A confirmed file choice also makes the chosen file's folder the
    // process working directory.
    virtual CodiceErrore ShowOpen() = 0;
    virtual CodiceErrore ShowSave() = 0;
    virtual CodiceErrore ShowPrinter() = 0;
};

class Servizi {
public:
    virtual ~Servizi() = default;

    virtual Risposta MostraMessaggio(const TestoUtf8& testo, Icona icona, Pulsanti pulsanti,
                                     const TestoUtf8& titolo) = 0;
    // OK returns the text typed, possibly empty; Cancel returns empty text.
    // The text comes in the catalogue's code page, as the field boxes give
    // theirs: the box takes only what Windows-1252 can hold.
    virtual Testo ChiediTesto(const TestoUtf8& prompt, const TestoUtf8& titolo) = 0;
    virtual CommonDialog& CommonDialog1() = 0;
    // One image of the main window on the printer chosen last; false on failure.
    virtual bool StampaFinestra() = 0;
    // Ends the print job the calls of StampaFinestra since the printer
    // dialog went into: one job, one page a call, whatever came after a
    // failure.
    virtual void FineStampa() = 0;
    // Prints documento as text pages, copies times, on the printer chosen
    // last, as one job; false on failure.
    virtual bool StampaElenco(const DocumentoElenco& documento, int copie) = 0;
    virtual void SegnaleAcustico() = 0;
    // Ends the program: every window closes without a question of its own.
    virtual void TerminaProgramma() = 0;
};

} // namespace brenvalo
