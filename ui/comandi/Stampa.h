#pragma once

#include "ModelloForm1.h"
#include "Servizi.h"

namespace brenvalo {

// File > Stampa: one image of the main window per copy chosen.
void Stampa(const ModelloForm1& form, Servizi& servizi);

} // namespace brenvalo
