// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/FormWeb.h"

#include "qt/Autore.h"
#include "qt/RuoloFinestra.h"
#include "qt/Twips.h"
#include "web/WebBrowser.h"

namespace brenvalo {

FormWeb::FormWeb(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FormWeb"));
    ImpostaRuoloFinestra(*this, QAccessible::Window);
    setWindowTitle(QString::fromUtf8(NomeAutore) + QStringLiteral(" - Pubblicazioni didattiche"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(DimensioneTwips(10845, 8850));

    m_webBrowser1 = new WebBrowser(this);
    m_webBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    m_webBrowser1->move(0, 0);

    DimensionaBrowser();
    m_webBrowser1->Navigate(QString::fromUtf8(IndirizzoPubblicazioni));
}

void FormWeb::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    DimensionaBrowser();
}

// The outer size, title bar and frame included: the browser reaches below
// the client area and stops 100 twips short of the right edge.
void FormWeb::DimensionaBrowser()
{
    const QRect esterno = frameGeometry();
    m_webBrowser1->setHeight(static_cast<float>(esterno.height() * TwipsPerPixel));
    m_webBrowser1->setWidth(static_cast<float>(esterno.width() * TwipsPerPixel) - 100.0f);
}

} // namespace brenvalo
