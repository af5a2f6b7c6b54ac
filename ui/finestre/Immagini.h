#pragma once

#include <QCursor>
#include <QIcon>

namespace brenvalo {

// The 32 x 32 search picture: the results window's icon and the About box's Image1.
QIcon IconaTrova();

// The pointing hand over the About box's credit line.
QCursor CursoreMano();

} // namespace brenvalo
