// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/FormGuida.h"

#include "web/WebBrowser.h"

#include <QUrl>
#include <QVBoxLayout>

namespace brenvalo {

FormGuida::FormGuida(const QString& pagina, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FormGuida"));
    setWindowTitle(QStringLiteral("Guida"));
    auto* browser = new WebBrowser(this);
    browser->setObjectName(QStringLiteral("BrowserGuida"));
    auto* disposizione = new QVBoxLayout(this);
    // Without margins the page fills the window.
    disposizione->setContentsMargins(0, 0, 0, 0);
    disposizione->addWidget(browser);
    // The page's own title replaces Guida once known; connected before the load so that no change
    // is missed.
    connect(browser, &QWebEngineView::titleChanged, this, &QWidget::setWindowTitle);
    // Takes pagina as a file path, so a # or % in a folder name is not read as URL syntax.
    browser->load(QUrl::fromLocalFile(pagina));
    resize(900, 700);
}

} // namespace brenvalo
