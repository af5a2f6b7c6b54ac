#pragma once

#include <QString>

namespace brenvalo {

// The path of the program's helper nome, in the folder the build tree and
// an install share relative to the program.
QString PercorsoAusiliario(const QString& nome);

} // namespace brenvalo
