// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/CodiceErrore.h"
#include "datafile/Descrittore.h"
#include "datafile/IdentitaFile.h"

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brenvalo {

// What a completed write tells beside its success.
struct EsitoScrittura {
    // The file now at the target, as it was put there.
    std::optional<IdentitaFile> identita;
    // The target already held the bytes, so nothing was written.
    bool invariato = false;
    // The bare name of the backup that could not be brought up to date;
    // empty when it was, or when there was no earlier file to keep.
    std::string copiaNonAggiornata;
};

// The one channel through which the data file is read or written. Opening it
// while it is open fails with ErrFileGiaAperto and leaves it as it was;
// closing a closed channel does nothing.
//
// Writing never touches the target until the new content is on disk: it goes
// to a temporary file of its own beside the target, which Completa renames
// over it, after the replaced file has become the backup: the target's name
// followed by "~", itself replaced by a rename, so that a kill at any moment
// leaves the target old or new and the backup old or new. Saves into one
// folder take turns on a lock of the folder, under which the temporary files
// of saves that were killed are removed.
class Canale {
public:
    enum Stato { Chiuso, ApertoInLettura, ApertoInScrittura };

    // How long a save waits for another one in the same folder to finish.
    static constexpr auto AttesaCartella = std::chrono::seconds(2);

    Canale() = default;
    Canale(const Canale&) = delete;
    Canale& operator=(const Canale&) = delete;
    ~Canale() { Chiudi(); }

    Stato StatoCanale() const { return m_stato; }
    const std::string& Percorso() const { return m_percorso; }

    // Closes the file; a write still in progress is abandoned and its
    // temporary file removed, so the target keeps its previous content.
    void Chiudi();

    // An existing regular file (a symlink to one counts).
    CodiceErrore ApriInLettura(const std::string& percorso);
    // Up to quanto bytes of the file; letti is 0 at its end.
    CodiceErrore Leggi(char* dove, std::size_t quanto, std::size_t& letti);
    // The file open for reading, as it was when opened.
    const std::optional<IdentitaFile>& Identita() const { return m_identita; }

    // The target may be missing or a regular file, or a symlink to either;
    // anything else (a folder, a device, a FIFO) is refused. conservaPrecedente:
    // the replaced file becomes the backup.
    CodiceErrore ApriInScrittura(const std::string& percorso, bool conservaPrecedente = true);
    // The target's identity when it already holds exactly dati.
    std::optional<IdentitaFile> DestinazioneUguale(std::string_view dati);
    CodiceErrore Scrivi(std::string_view dati);
    // Puts what Scrivi wrote in place of the target and closes the channel.
    CodiceErrore Completa(EsitoScrittura& esito);

    // The backup's name beside a target called nome.
    static std::string NomePrecedente(std::string_view nome);
    // Whether voce is the name of a temporary file of a save of nome.
    static bool NomeTemporaneo(std::string_view voce, std::string_view nome);

private:
    // After a failed write: the temporary file goes at once, and the folder
    // is free for other saves, while the channel stays open until the caller
    // closes it.
    CodiceErrore Abbandona(CodiceErrore codice);
    void BloccaCartella();
    void RimuoviAvanzi() const;
    // A new file of a name that starts with prefisso, for writing.
    Descrittore CreaTemporaneo(const std::string& prefisso, mode_t modo, std::string& nome) const;
    CodiceErrore PreparaTemporaneo();
    bool ConservaPrecedente() const;

    Stato m_stato = Chiuso;
    std::string m_percorso;
    Descrittore m_file;
    std::optional<IdentitaFile> m_identita;
    // Writing only: the folder of the final target (symlinks followed), the
    // target's and the temporary file's names in it, and what the target
    // was, when it existed.
    Descrittore m_cartella;
    bool m_bloccata = false;
    std::string m_nome;
    std::string m_temporaneo;
    bool m_esistente = false;
    bool m_conservaPrecedente = true;
    mode_t m_modo = 0666;
    uid_t m_proprietario = 0;
    gid_t m_gruppo = 0;
};

} // namespace brenvalo
