/*
 * A web view whose size is set and read in twips while Qt keeps whole pixels.
 */
#include "ui/web/WebBrowser.h"

#include "ui/comune/Twips.h"

#include <QUrl>

namespace brenvalo {

WebBrowser::WebBrowser(QWidget* parent) : QWebEngineView(parent) {}

void WebBrowser::Navigate(const QString& indirizzo)
{
    load(QUrl(indirizzo));
}

void WebBrowser::setWidth(float twips)
{
    // Any fraction of a twip is cut off before the conversion.
    resize(Pixel(static_cast<int>(twips)), height());
}

void WebBrowser::setHeight(float twips)
{
    resize(width(), Pixel(static_cast<int>(twips)));
}

float WebBrowser::Height() const
{
    // Can differ from the height set: at 15 twips a pixel it is a multiple of 15.
    return static_cast<float>(height() * TwipsPerPixel);
}

} // namespace brenvalo
