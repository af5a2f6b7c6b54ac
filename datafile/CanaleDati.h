// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/CodiceErrore.h"
#include "datafile/Descrittore.h"
#include "datafile/Impronta.h"
#include "datafile/Sistema.h"
#include "datafile/VersioneFile.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brenvalo {

struct OpzioniScrittura {
    // The replaced file becomes the backup.
    bool conservaPrecedente = true;
    // The version of the target (none: no file) that the write may replace:
    // checked under the folder lock, just before the target is replaced or
    // truncated, so that of two saves at once the second finds the first's
    // file and fails with ErrFileModificato. Unset: any.
    std::optional<VersioneFile> attesa;
    // Where the folder lets no new file take the target's place, the target
    // is rewritten in place (see InPosto); else such a write fails.
    bool inPosto = true;
    // The new file is locked (sistema::Blocca) before it takes the target's name, and
    // the lock handed over in EsitoScrittura::blocco.
    bool blocca = false;
    // The left-overs of killed saves removed are those of every file in the
    // folder, not only of the target: for a folder of the program's own,
    // whose files each run names anew.
    bool avanziDellaCartella = false;
    // A new file is for this user alone (mode 0600).
    bool privato = false;
};

// What a completed write tells beside its success.
struct EsitoScrittura {
    // The file now at the target, as it was put there.
    VersioneFile versione;
    // The target already held the bytes, so nothing was written.
    bool invariato = false;
    // The bare name of the backup that could not be brought up to date;
    // empty when it was, or when there was no earlier file to keep.
    std::string copiaNonAggiornata;
    // When that backup is there: the time it was last written, in seconds
    // since the epoch, for the older save it still holds.
    std::optional<std::int64_t> copiaDel;
    // With OpzioniScrittura::blocca: the new file, locked.
    Descrittore blocco;
};

// The one channel through which the data file is read or written. Opening it
// while it is open fails with ErrFileGiaAperto and leaves it as it was;
// closing a closed channel does nothing.
//
// Writing never touches the target until the new content is on disk: it goes
// to a temporary file of its own beside the target, which ConfermaScrittura renames
// over it, after the replaced file has become the backup: the target's name
// followed by "~", itself replaced by a rename, so that a kill at any moment
// leaves the target old or new and the backup old or new. Saves into one
// folder take turns on a lock of the folder, under which the temporary files
// of saves that were killed are removed. Where the folder does not let a new
// file take the target's place, or the new file could not have the target's
// owner and group, the target is rewritten in place instead.
class CanaleDati {
public:
    enum Stato { Chiuso, ApertoInLettura, ApertoInScrittura };

    // How long a save waits for another one in the same folder to finish.
    static constexpr auto AttesaCartella = std::chrono::seconds(2);

    CanaleDati() = default;
    CanaleDati(const CanaleDati&) = delete;
    CanaleDati& operator=(const CanaleDati&) = delete;
    ~CanaleDati() { Chiudi(); }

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
    // The digest of what Leggi gave, once it has reached the end of the file.
    std::optional<Impronta> ImprontaLetta() const;

    // The target may be missing or a regular file, or a symlink to either;
    // anything else (a folder, a device, a FIFO) is refused.
    CodiceErrore ApriInScrittura(const std::string& percorso, OpzioniScrittura opzioni = {});
    // The target's identity when it already holds exactly dati.
    std::optional<IdentitaFile> DestinazioneUguale(std::string_view dati);
    // The write will truncate the target and write it again, as the folder
    // lets no new file take its place: one that cannot be written, or a
    // sticky one where the target is another user's, or a target whose
    // owner or group a new file of ours could not have. A kill in the middle
    // leaves the target cut short, so the caller keeps the content elsewhere
    // first. The backup, where it can be made, is made before that.
    bool InPosto() const { return m_inPosto; }
    // A rewrite in place has cut the target short: until it is confirmed,
    // the file holds no more than the start of what Scrivi was given.
    bool Tagliato() const { return m_tagliato; }
    CodiceErrore Scrivi(std::string_view dati);
    // Puts what Scrivi wrote in place of the target and closes the channel;
    // Chiudi instead abandons the write.
    CodiceErrore ConfermaScrittura(EsitoScrittura& esito);

    // The backup's name beside a target called nome.
    static std::string NomePrecedente(std::string_view nome);
    // Whether voce is the name of a temporary file of a save of nome; of
    // any file, when nome is empty.
    static bool NomeTemporaneo(std::string_view voce, std::string_view nome);

private:
    // After a failed write: the temporary file goes at once, and the folder
    // is free for other saves, while the channel stays open until the caller
    // closes it.
    CodiceErrore Abbandona(CodiceErrore codice);
    void BloccaCartella();
    void RimuoviAvanzi() const;
    // A new file of a name that starts with prefisso, for writing.
    Descrittore CreaTemporaneo(const std::string& prefisso, std::string& nome,
                               sistema::Guasto& guasto) const;
    CodiceErrore PreparaTemporaneo();
    // Room is reserved for dimensione bytes, the whole content that writers
    // in place give in one Scrivi.
    CodiceErrore PreparaInPosto(std::size_t dimensione);
    // Whether the target is still OpzioniScrittura::attesa.
    bool ComeAtteso() const;
    bool ConservaPrecedente() const;
    // The backup by a hard link, or by a copy.
    bool Conserva(bool collegamento) const;
    bool RiscriviPrecedente(const std::string& precedente) const;
    void SegnalaPrecedente(EsitoScrittura& esito) const;
    // Whether the folder lets no new file take the target's place.
    bool SoloInPosto() const;

    Stato m_stato = Chiuso;
    std::string m_percorso;
    Descrittore m_file;
    std::optional<IdentitaFile> m_identita;
    // Reading only: the digest of the bytes read so far, and whether they
    // reached the end of the file.
    std::optional<CalcoloImpronta> m_calcolo;
    bool m_lettoTutto = false;
    // Writing only: the final target (symlinks followed), its folder, the
    // target's and the temporary file's names in it, and what the target
    // was, when it existed.
    std::string m_finale;
    sistema::Cartella m_cartella;
    bool m_bloccata = false;
    std::string m_nome;
    std::string m_temporaneo;
    bool m_esistente = false;
    OpzioniScrittura m_opzioni;
    // A sticky folder where the target is another user's: its names cannot
    // be removed or replaced by us.
    bool m_nomeAltrui = false;
    // The target's owner or group is one a new file of ours cannot have.
    bool m_proprietarioAltrui = false;
    bool m_inPosto = false;
    bool m_tagliato = false;
    bool m_precedenteMancato = false;
    sistema::Permessi m_permessi;
};

} // namespace brenvalo
