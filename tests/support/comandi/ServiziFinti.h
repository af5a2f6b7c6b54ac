// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/Servizi.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace brenvalo {

// Scripted services for the command tests: every call is recorded, in order,
// with its arguments (for the dialogs, the members as set when Show runs),
// and every answer comes from a queue the test fills beforehand. A call that
// finds its queue empty throws, so an unexpected question fails the test.
class ServiziFinti : public Servizi, public CommonDialog {
public:
    // The calls so far, e.g. MostraMessaggio("Sei sicuro?", IconaDomanda,
    // PulsantiSiNo, "Elimina").
    std::vector<std::string> Chiamate;

    std::deque<Risposta> Risposte;
    // Runs as a message box shows, before its answer is taken.
    std::function<void()> PrimaDiRispondere;
    std::deque<std::string> Testi;

    // Queues the next file dialog's outcome: a confirmed full path (the
    // dialog then chdirs to its folder, as the real one does), a cancel, or
    // a failure with a nonzero code.
    void ScegliFile(const std::string& percorso);
    // A choice whose folder is gone by the time the dialog returns: FileName
    // and FileTitle are set, the working directory stays.
    void ScegliFileSenzaCartella(const std::string& percorso);
    void AnnullaDialogo();
    void FallisciDialogo(CodiceErrore codice);

    void ScegliCopie(int copie);
    void AnnullaStampante();
    void FallisciStampante(CodiceErrore codice);
    // StampaFinestra fails at its n-th call (1-based) and at no other.
    int StampaFallisceAllaChiamata = 0;

    // The answers queued but never asked for, described; empty when none.
    std::string RisposteAvanzate() const;

    Risposta MostraMessaggio(const TestoUtf8& testo, Icona icona, Pulsanti pulsanti,
                             const TestoUtf8& titolo) override;
    Testo ChiediTesto(const TestoUtf8& prompt, const TestoUtf8& titolo) override;
    CommonDialog& CommonDialog1() override { return *this; }
    bool StampaFinestra() override;
    void FineStampa() override;
    // Logged with its groups' titles and row counts; the document is kept.
    bool StampaElenco(const DocumentoElenco& documento, int copie) override;
    std::vector<DocumentoElenco> ElenchiStampati;
    bool StampaElencoFallisce = false;
    void SegnaleAcustico() override;
    void TerminaProgramma() override;

    CodiceErrore ShowOpen() override;
    CodiceErrore ShowSave() override;
    CodiceErrore ShowPrinter() override;

private:
    struct Esito {
        CodiceErrore codice = NessunErrore; // confirmed
        std::string percorso;
        int copie = 0;
        bool entraInCartella = true;
    };

    CodiceErrore MostraFile(const char* nome);

    std::deque<Esito> m_file;
    std::deque<Esito> m_stampante;
    int m_stampe = 0;
};

// The question asked before a command would throw away the record being
// typed, as ServiziFinti logs it.
std::string DomandaScarto(const std::string& titolo);
// The question before Salva writes over the file nome when another program
// has changed it.
std::string ModificatoAltrove(const std::string& nome);

// The question of Esci with unsaved changes.
inline const std::string UscireSalvando = R"(MostraMessaggio("Vuoi salvare prima di uscire?", )"
                                          R"(IconaDomanda, PulsantiSiNoAnnulla, "Esci"))";
// The notice that another running program holds unsaved changes of Brenvalo.Dat.
inline const std::string AltraFinestra =
    R"(MostraMessaggio("Il file Brenvalo.Dat è aperto anche in un'altra finestra di Brenvalo, )"
    R"(con modifiche non salvate.", IconaInformazione, PulsanteOk, "Recupero"))";
// The warning that the recovery copy could not be written.
inline const std::string CopiaImpossibile =
    R"(MostraMessaggio("Impossibile salvare la copia di recupero delle modifiche: se il )"
    R"(programma si interrompe, le modifiche non salvate andranno perse.", IconaAvviso, )"
    R"(PulsanteOk, "Recupero"))";

} // namespace brenvalo
