// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Traduzioni.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace brenvalo {

namespace {

// The few texts of the printer dialog that Qt's own Italian catalogue leaves
// in English.
class TraduzioniMancanti : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* contesto, const char* testo, const char*, int) const override
    {
        struct Voce {
            const char* contesto;
            const char* testo;
            const char* italiano;
        };
        static constexpr Voce Voci[] = {
            {"QPrintSettingsOutput", "Pages", "Pagine"},
            {"QPrintSettingsOutput", "Double Sided Printing", "Stampa fronte/retro"},
            {"QPrintSettingsOutput", "Off", "Disattivata"},
            {"QPrintSettingsOutput", "Long side binding", "Rilegatura sul lato lungo"},
            {"QPrintSettingsOutput", "Short side binding", "Rilegatura sul lato corto"},
        };
        for (const Voce& voce : Voci)
            if (std::strcmp(voce.contesto, contesto) == 0 && std::strcmp(voce.testo, testo) == 0)
                return QString::fromUtf8(voce.italiano);
        return {};
    }
};

} // namespace

void InstallaTraduzioni()
{
    // Italian whatever the desktop's language: dates, numbers and the
    // dialogs' texts alike.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // Parented to the application, so they live as long as the translations are used.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    QCoreApplication::installTranslator(new TraduzioniMancanti(QCoreApplication::instance()));
}

} // namespace brenvalo
