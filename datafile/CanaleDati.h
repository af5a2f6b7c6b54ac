#pragma once

#include "CodiceErrore.h"

#include <string>

namespace brenvalo {

// The one channel through which the data file is read or written. Opening it
// while it is open fails with ErrFileGiaAperto and leaves it as it was;
// closing a closed channel does nothing.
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

    // (further members for the reader and writer)

private:
    Stato m_stato = Chiuso;
    std::string m_percorso;
};

} // namespace brenvalo
