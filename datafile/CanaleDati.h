#pragma once

#include "CodiceErrore.h"

#include <string>
#include <string_view>

namespace brenvalo {

// The one channel through which the data file is read or written. Opening it
// while it is open fails with ErrFileGiaAperto and leaves it as it was;
// closing a closed channel does nothing.
//
// Writing never touches the target until the new content is on disk: it goes
// to a hidden temporary file beside the target, which Completa renames over
// it after keeping the replaced file as the target's name followed by "~".
// A write that fails removes its temporary file at once; the channel stays
// open until the caller closes it.
class Canale {
public:
    enum Stato { Chiuso, ApertoInLettura, ApertoInScrittura };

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
    // The whole file, appended to contenuto.
    CodiceErrore LeggiTutto(std::string& contenuto);

    // The target may be missing or a regular file, or a symlink to either;
    // anything else (a folder, a device, a FIFO) is refused.
    CodiceErrore ApriInScrittura(const std::string& percorso);
    CodiceErrore Scrivi(std::string_view dati);
    // Puts what Scrivi wrote in place of the target and closes the channel.
    CodiceErrore Completa();

    // The temporary file's name beside a target called nome.
    static std::string NomeTemporaneo(std::string_view nome);
    // The previous version's name beside a target called nome.
    static std::string NomePrecedente(std::string_view nome);

private:
    // After a failed write: the temporary file goes at once, while the
    // channel stays open until the caller closes it.
    CodiceErrore Abbandona(CodiceErrore codice);
    void ConservaPrecedente() const;

    Stato m_stato = Chiuso;
    std::string m_percorso;
    int m_file = -1;
    // Writing only: the folder of the final target (symlinks followed), the
    // target's and the temporary file's names in it.
    int m_cartella = -1;
    std::string m_nome;
    std::string m_temporaneo;
    bool m_esistente = false;
};

} // namespace brenvalo
