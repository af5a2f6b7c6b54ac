// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace brenvalo {

// The librarian's guide, a page of the installed files, in a window of the
// helper brenvalo-web: the desktop entry's action Guida shows it so, with no
// web browser needed. The window's caption is the page's title.
class FormGuida : public QWidget {
    Q_OBJECT

public:
    explicit FormGuida(const QString& pagina, QWidget* parent = nullptr);
};

} // namespace brenvalo
