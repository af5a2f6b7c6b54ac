// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "comandi/ModelloForm1.h"
#include "core/CodiceErrore.h"
#include "datafile/CanaleDati.h"
#include "datafile/CartellaAperta.h"
#include "datafile/FileDati.h"
#include "datafile/Impronta.h"
#include "datafile/Recupero.h"
#include "datafile/VersioneFile.h"
#include "services/Servizi.h"

#include <cstdint>
#include <optional>
#include <string>

namespace brenvalo {

// "del 31/12/2026 alle 10:42", in local time.
std::string DataEOra(std::int64_t quando);

// The start-up load and the File commands Apri, Salva and Salva con nome,
// with the recovery copy of the unsaved changes to Salva's file.
class ComandiFile {
public:
    // recupero: where the recovery copies go; none keeps none.
    ComandiFile(ModelloForm1& form, CanaleDati& canale, Servizi& servizi,
                Recupero* recupero = nullptr);
    ComandiFile(const ComandiFile&) = delete;
    ComandiFile& operator=(const ComandiFile&) = delete;

    // The main window's start-up step: empties the store, names the data
    // file "Brenvalo.Dat", clears Modificato and runs CaricamentoIniziale,
    // whose result it returns for SegnalaCaricamentoFallito.
    CodiceErrore AvvioForm1();

    // Reads NomeFile from the working directory; shows nothing. Returns the
    // failure to report once the window is on screen (NessunErrore when the
    // file was read, or when there is no file at all).
    CodiceErrore CaricamentoIniziale();
    // Shows the message of a failed start-up load.
    void SegnalaCaricamentoFallito(CodiceErrore codice);

    void Apri();
    // True when the catalogue was written.
    bool Salva();
    void SalvaConNome();

    // Before a command that would drop unsaved changes: with Modificato set,
    // writes the recovery copy, asks domanda (Sì, No, Annulla) under titolo
    // and runs Salva on Sì; No drops the copy with the changes, unless the
    // file is one our own rewrite cut short, whose copy stays for the next
    // start. True when the command may go on.
    bool SalvaSeRichiesto(const TestoUtf8& domanda, const TestoUtf8& titolo);
    // The same for the questions this program adds before dropping the
    // catalogue (Nuovo, Apri, the close box): asked only when the catalogue,
    // or a record being typed, differs from the file it came from, as the
    // recovery copy compares them; browsing alone loses nothing.
    bool SalvaSeCambiato(const TestoUtf8& domanda, const TestoUtf8& titolo);

    // With unsaved changes, brings this run's recovery copy of Salva's file
    // up to date: written when the catalogue, or a record being typed,
    // differs from the file as last read or saved, removed when not.
    // avvisa: the first failure in a run is told (not while the program is
    // ending, nor over another dialog).
    void AggiornaRecupero(bool avvisa = true);
    // The copies of Salva's file left by programs that have ended, newest
    // first, one question each: Sì puts one in the store, unsaved, as this
    // run's own; No keeps it aside, once; a box closed any other way leaves
    // it for the next start. Then says once when another running program
    // has unsaved changes of the same file.
    void OffriRecupero();

    static std::optional<std::string> MessaggioErrore(CodiceErrore codice);
    // A failed command's message under "Errore": the code's own from the
    // table, else the command's general one. A cancel, and success, show
    // nothing.
    static void SegnalaErrore(Servizi& servizi, CodiceErrore codice, CodiceErrore generale);

    // When the program ends.
    void ChiudiCanale() { m_canale.Chiudi(); }

private:
    void FineComandoFile(CodiceErrore codice, CodiceErrore generale);

    // The dialog of Apri and Salva con nome and the extension test, run
    // again after each refused name. Leaves the choice in Percorso.
    CodiceErrore ScegliFile(bool salva);
    // Where a dialog opens when the working folder has gone.
    std::string CartellaRipiego() const;

    // Before Salva replaces its file: asks when its bytes are not those last
    // read or written, or when it could not be read whole. attesa: the file
    // as it was when that was decided, the version the save may replace.
    bool ConfermaSovrascrittura(VersioneFile& attesa);
    // Writes Percorso; on success clears Modificato and makes it Salva's
    // target. attesa: as OpzioniScrittura::attesa.
    CodiceErrore ScriviDestinazione(std::optional<VersioneFile> attesa = std::nullopt);

    // Sì to the recovery question; interrotto: the file is as the copy's
    // own save, cut short, left it.
    void Recupera(Recupero::Orfana&& orfana, CopiaRecupero&& copia, bool interrotto);
    // This run's recovery copy of the file at percorsoDati, Salva's or the
    // one Salva con nome rewrites; riscrittura: the copy that guards a
    // rewrite in place about to start, kept also when the catalogue is as
    // last read or written.
    CodiceErrore ScriviRecupero(const std::string& percorsoDati, bool riscrittura, bool avvisa);
    // Nothing the file lacks: no record is being typed, and the catalogue,
    // in the writer's bytes, is the file's as last read or written.
    bool NienteDaSalvare(const std::string& catalogo) const;

    // A read whose only fault is the file's missing last empty item holds
    // every record: a success, with the channel the reader left open closed.
    CodiceErrore SenzaPerdita(CodiceErrore codice, const EsitoLettura& lettura);

    // Salva writes to the folder and NomeFile whose content the store holds:
    // remembered after each read or write that reached the store or the
    // file, put back when a dialog's choice comes to nothing.
    void RicordaLettura(CodiceErrore codice, const EsitoLettura& lettura);
    void RicordaDestinazione(const VersioneFile& versione, bool incompleta,
                             std::optional<Impronta> catalogo = std::nullopt);
    void RipristinaDestinazione();
    // Salva's file as an absolute path; empty when its folder is unknown.
    std::string PercorsoDestinazione() const;

    ModelloForm1& m_form;
    CanaleDati& m_canale;
    Servizi& m_servizi;
    Recupero* m_recupero;
    // A failure to write the recovery copy has been told since the last success.
    bool m_recuperoAvvisato = false;
    struct Destinazione {
        CartellaAperta cartella; // survives renames of the folder
        std::string percorsoCartella;
        std::string nome;
        // The file as last read or written; none when unknown (changes
        // recovered from a copy that did not record it): any file there
        // may then hold another's work.
        std::optional<VersioneFile> versione;
        // The file holds data that did not reach the store.
        bool incompleta = false;
        // A rewrite in place of ours cut the file short: until a save puts
        // the catalogue back, its recovery copy is the only whole one.
        bool tagliato = false;
        // The catalogue as last read or written, in the writer's bytes.
        Impronta catalogo;
    } m_destinazione;
};

} // namespace brenvalo
