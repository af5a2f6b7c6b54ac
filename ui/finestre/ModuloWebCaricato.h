#pragma once

#include <QStringList>

namespace brenvalo {

class ModuloWeb;

// Where the web page module may be: the folder the build tree and an
// install share relative to the program, then the program's own folder.
QStringList CartelleModuloWeb();

// Loads the module from the first folder that holds it; none when no folder
// does or it cannot be loaded (the web engine missing, for one).
ModuloWeb* CaricaModuloWeb(const QStringList& cartelle);

} // namespace brenvalo
