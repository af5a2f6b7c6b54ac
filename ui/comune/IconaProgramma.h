#pragma once

#include <QIcon>

namespace brenvalo {

// The main window's icon, which the About box and the web page window share.
QIcon IconaProgramma();

} // namespace brenvalo
