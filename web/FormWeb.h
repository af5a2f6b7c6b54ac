// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace brenvalo {

class WebBrowser;

// The maker's publications page, the one window of the helper program
// brenvalo-web. Creating the window is its Load: it sizes the browser and
// navigates once; a resize only sizes the browser again.
class FormWeb : public QWidget {
    Q_OBJECT

public:
    explicit FormWeb(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void DimensionaBrowser();

    WebBrowser* m_webBrowser1;
};

} // namespace brenvalo
