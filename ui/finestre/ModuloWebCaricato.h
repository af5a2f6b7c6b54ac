#pragma once

#include <QStringList>

namespace brenvalo {

class ModuloWeb;

// Loads the web page module from the first of cartelle that holds it; none
// when no folder does or it cannot be loaded (the web engine missing, for one).
ModuloWeb* CaricaModuloWeb(const QStringList& cartelle);

} // namespace brenvalo
