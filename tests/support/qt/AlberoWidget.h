// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

namespace brenvalo {

// The widget tree of a window, one line a widget, each child indented under
// its parent in the order of creation: object name ("-" for none), class,
// geometry in pixels within the parent (from the inner edge of its border
// inside a QFrame, as the windows place their controls; on the screen for
// the window), shown or hidden, and the caption or text. Windows of their
// own, such as the menus' popups, and Qt's helper widgets named qt_... are
// left out.
QString AlberoWidget(const QWidget& radice);

} // namespace brenvalo
