#pragma once

#include "Ricerca.h"

#include <functional>
#include <optional>

namespace brenvalo {

class FormTrova;

// Keeps the results window FormTrova, which exists at most once and is
// destroyed by its close box. (Declaration to be completed.)
class FinestraTrova : public ElencoTrova {
public:
    using DoppioClic = std::function<void(const std::optional<Testo>& voce)>;
    explicit FinestraTrova(DoppioClic suDoppioClic);

    void CreaSeAssente() override;
    void Svuota() override;
    void Aggiungi(const Testo& titolo) override;
    void Mostra() override;

    // nullptr while the window does not exist.
    FormTrova* Finestra() const;
};

} // namespace brenvalo
