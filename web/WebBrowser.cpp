// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/WebBrowser.h"

#include "qt/Twips.h"

#include <QLocale>
#include <QUrl>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace brenvalo {

WebBrowser::WebBrowser(QWidget* parent) : QWebEngineView(parent)
{
    // The engine sends no language of its own: ask in the program's, as a
    // desktop browser asks in the desktop's.
    const QLocale lingua;
    page()->profile()->setHttpAcceptLanguage(lingua.name().replace(u'_', u'-') + u',' +
                                             QLocale::languageToCode(lingua.language()));
    // Where only the package's fonts are installed, fontconfig matches a
    // monospaced face for sans-serif: the package's proportional one instead.
    settings()->setFontFamily(QWebEngineSettings::SansSerifFont, QStringLiteral("Liberation Sans"));
}

void WebBrowser::Navigate(const QString& indirizzo)
{
    load(QUrl(indirizzo));
}

void WebBrowser::setWidth(float twips)
{
    resize(Pixel(static_cast<int>(twips)), height());
}

void WebBrowser::setHeight(float twips)
{
    resize(width(), Pixel(static_cast<int>(twips)));
}

float WebBrowser::Height() const
{
    return static_cast<float>(height() * TwipsPerPixel);
}

} // namespace brenvalo
