#include "services/qt/ServiziQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace brenvalo {

void InstallaTraduzioni()
{
    // Parented to the application, so it lives as long as the translations are used.
    auto* traduttore = new QTranslator(QCoreApplication::instance());
    if (traduttore->load(QStringLiteral("qtbase_it"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traduttore);
    else
        delete traduttore;
}

} // namespace brenvalo
