#pragma once

class QWidget;

namespace brenvalo {

// The results window, the About box and the web page window: each is
// destroyed by its close box and created anew on the next request, and none
// keeps the program running, which ends with its main window.
void ImpostaFinestraSecondaria(QWidget& finestra);

} // namespace brenvalo
