// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datafile/Descrittore.h"
#include "datafile/IdentitaFile.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

// The data layer's only way to the operating system: SistemaPosix.cpp and
// SistemaWin32.cpp, one of which CMake builds. Each call does one system step
// and says how it failed; what to do about it is decided by the callers,
// once for both. Paths are UTF-8.
namespace brenvalo::sistema {

// How a call failed, in the terms the callers decide on.
enum class [[nodiscard]] Guasto{
    Nessuno,
    Mancante,         // no such file or folder
    PercorsoMancante, // a part of the path is not a folder
    Esistente,        // the name is taken
    Occupato,         // a lock another holds
    InUso,            // another program holds the file open
    Negato,
    Cartella, // a folder where a file was meant
    NonFile,  // a FIFO or device where a file was meant
    IO,
    DiscoPieno,
    DiscoNonPronto,
    Memoria,
    TroppiCollegamenti,
    Altro,
};

enum class Tipo { File, Cartella, Collegamento, Altro };

// What the system keeps of who may do what with a file: mode bits, owner
// and group where there are such; the security descriptor is copied from
// the file itself (CopiaSicurezza).
struct Permessi {
    std::uint32_t modo = 0666;
    std::uint32_t proprietario = 0;
    std::uint32_t gruppo = 0;
};

struct Informazioni {
    Tipo tipo = Tipo::Altro;
    IdentitaFile identita;
    Permessi permessi;
};

// A folder held open, with the path it was opened by: the POSIX side works
// relative to the handle, the Win32 side, which has no such calls, on the
// path. blocco is the folder lock while it is held.
struct Cartella {
    Descrittore maniglia;
    std::string percorso;
    Descrittore blocco;
};

// Whether a rename may replace a file that is open, as POSIX lets it.
extern const bool SostituisceFileAperti;

// Paths.
// The one a path is joined with; EUnSeparatore also knows the others.
extern const char Separatore;
bool EUnSeparatore(char c);
// How much of percorso is its root ("/", "C:\", "\\server\share\"); 0
// for a relative path.
std::size_t LunghezzaRadice(std::string_view percorso);
// The path with every link followed to the file it finally names; a missing
// file keeps the name it was given, in its folder's final form.
Guasto PercorsoFinale(std::string& percorso);
// The spelling under which one file is always known: the final path where
// the system ignores case in names, folded; else the path as given.
std::string PercorsoNormale(const std::string& percorso);

// Whether the file or folder is this user's own.
bool DiQuestoUtente(const Informazioni& info);
// This user's or the administrator's, as a link may be trusted to be.
bool DiFiducia(const Informazioni& info);
// Whether a new file of ours may be given these owner and group.
bool PossoDare(const Permessi& permessi);

// Files by path. segui: a link at the end of the path is followed.
Guasto ApriInLettura(const std::string& percorso, bool segui, Descrittore& file);
Guasto InformazioniDi(const std::string& percorso, bool segui, Informazioni& info);
Guasto InformazioniDi(const Descrittore& file, Informazioni& info);
Guasto Elimina(const std::string& percorso);
// Replaces the file at a, where there is one; on disk when it returns.
Guasto Rinomina(const std::string& da, const std::string& a);
// The folder, for this user alone.
Guasto CreaCartella(const std::string& percorso);
// An existing folder of this user's, open, with attuali, made this user's
// alone.
Guasto SoloPerMe(const Cartella& cartella, const Permessi& attuali);
// The names in a folder, dot-files included; empty when it cannot be listed.
std::vector<std::string> Voci(const std::string& cartella);

// Names in a folder held open.
Guasto ApriCartella(const std::string& percorso, Cartella& cartella);
Guasto InformazioniDi(const Cartella& cartella, const std::string& nome, Informazioni& info);
// Whether the user may write the file, or the folder itself with nome ".".
Guasto Scrivibile(const Cartella& cartella, const std::string& nome);
// A sticky folder whose name is another user's: no rename of ours may
// replace or remove it.
bool NomeAltrui(const Cartella& cartella, const Informazioni& info);
Guasto ApriInLettura(const Cartella& cartella, const std::string& nome, Descrittore& file);
Guasto ApriInScrittura(const Cartella& cartella, const std::string& nome, Descrittore& file);
// A new file, Esistente when the name is taken.
Guasto CreaNuovo(const Cartella& cartella, const std::string& nome, const Permessi& permessi,
                 Descrittore& file);
Guasto Collega(const Cartella& cartella, const std::string& da, const std::string& a);
Guasto Rinomina(const Cartella& cartella, const std::string& da, const std::string& a);
Guasto Elimina(const Cartella& cartella, const std::string& nome);
// The folder's own entry on disk, so that a rename in it survives a cut.
Guasto SincronizzaCartella(const Cartella& cartella);
std::vector<std::string> Voci(const Cartella& cartella);
// The lock that makes saves into one folder take turns, between processes;
// Occupato while another holds it. It goes with the process.
Guasto BloccaCartella(Cartella& cartella);
// No result: the lock goes with the handle at the latest.
void SbloccaCartella(Cartella& cartella);

// An open file.
Guasto Leggi(const Descrittore& file, char* dove, std::size_t quanto, std::size_t& letti);
Guasto LeggiDa(const Descrittore& file, std::int64_t posizione, char* dove, std::size_t quanto,
               std::size_t& letti);
Guasto Scrivi(const Descrittore& file, std::string_view dati, std::size_t& scritti);
Guasto Tronca(const Descrittore& file);
// Room on disk for dimensione bytes, the size unchanged; nothing where the
// file system cannot say.
Guasto Riserva(const Descrittore& file, std::int64_t dimensione);
// The content on disk; the file's metadata only as far as reading it needs.
Guasto Sincronizza(const Descrittore& file);
// Closing can report a write that failed.
Guasto Chiudi(Descrittore& file);
Guasto Duplica(const Descrittore& file, Descrittore& copia);
// The lock by which a file's owner shows it is alive, without a try to wait;
// Occupato when another process holds it. Readers are never kept out.
Guasto Blocca(const Descrittore& file);
// The other lock, on another byte, by which the owner of a recovery copy
// marks it in use: shared where the handle only reads. InUso: whether
// another process holds it. No result: failing, the copy is only not
// counted as a running window's, a warning missed and nothing lost.
void SegnaInUso(const Descrittore& file);
bool InUso(const Descrittore& file);
// The times of da, as a link would keep them, to a, with its content on disk.
Guasto CopiaTempi(const Descrittore& da, const Descrittore& a);
// The owner, group and mode of permessi, where the process may give them,
// and the security data of the file at origine (ACL, extended attributes).
void CopiaSicurezza(const Descrittore& file, const Permessi& permessi, const std::string& origine);

// Folders of the process and the user.
Guasto CartellaDiLavoro(std::string& cartella);
Guasto ApriCartellaDiLavoro(Descrittore& cartella);
Guasto Rientra(const Descrittore& cartella);
// The user's folder for files of their own (home, Documents); empty when
// there is none.
std::string CartellaCasa();
// Where the program may keep its state for the user, best first: the first
// that is the user's own is taken.
std::vector<std::string> CartelleStato();

// The local time of secondi since the epoch; false when it has none.
bool OraLocale(std::int64_t secondi, std::tm& ora);

} // namespace brenvalo::sistema
