#pragma once

#include "CanaleDati.h"
#include "CodiceErrore.h"
#include "ModelloForm1.h"
#include "Servizi.h"

#include <optional>
#include <string>

namespace brenvalo {

// The start-up load and the File commands Apri, Salva and Salva con nome.
class ComandiFile {
public:
    ComandiFile(ModelloForm1& form, Canale& canale, Servizi& servizi);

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

    static std::optional<std::string> MessaggioErrore(CodiceErrore codice);

private:
    void FineComandoFile(std::optional<CodiceErrore> codice);

    ModelloForm1& m_form;
    Canale& m_canale;
    Servizi& m_servizi;
};

} // namespace brenvalo
