// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWebEngineView>

namespace brenvalo {

// Stands in for the system's browser control: navigates to an address and
// takes its width and height in twips.
class WebBrowser : public QWebEngineView {
    Q_OBJECT

public:
    explicit WebBrowser(QWidget* parent);

    // Only starts the loading; nobody waits for it or looks at its outcome.
    void Navigate(const QString& indirizzo);

    void setWidth(float twips);
    void setHeight(float twips);
    float Height() const;
};

} // namespace brenvalo
