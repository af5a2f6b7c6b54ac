#pragma once

#include "services/Servizi.h"
#include "ui/modello/ModelloForm1.h"

namespace brenvalo {

// File > Stampa: one image of the main window per copy chosen.
void Stampa(const ModelloForm1& form, Servizi& servizi);

} // namespace brenvalo
