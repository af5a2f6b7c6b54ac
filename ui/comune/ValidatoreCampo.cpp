// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/comune/ValidatoreCampo.h"

#include "services/Servizi.h"
#include "ui/comune/Codifica1252.h"

#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace brenvalo {

namespace {

bool ApreVirgolette(QChar precedente)
{
    return precedente.isSpace() || precedente == u'(' || precedente == u'[' || precedente == u'{';
}

QString SpaziPerControlli(QString testo)
{
    for (QChar& c : testo) {
        if (c.unicode() < 32 || c.unicode() == 127)
            c = u' ';
    }
    return testo;
}

} // namespace

ValidatoreCampo* ValidatoreCampo::Applica(QLineEdit* campo, Servizi& servizi)
{
    auto* validatore = new ValidatoreCampo(campo, servizi);
    campo->setValidator(validatore);
    campo->setMaxLength(std::numeric_limits<int>::max());
    return validatore;
}

QString ValidatoreCampo::VirgoletteTipografiche(QString testo)
{
    for (qsizetype i = 0; i < testo.size(); ++i) {
        if (testo[i] != u'"')
            continue;
        testo[i] = (i == 0 || ApreVirgolette(testo[i - 1])) ? QChar(0x201C) : QChar(0x201D);
    }
    return testo;
}

bool ValidatoreCampo::Ammesso(const QString& testo) const
{
    // A loaded text may hold undefined codes, which round-trip so that it
    // keeps them, and be longer than the limit: an edit may keep as many
    // codes and as much length as the box's text came with, no more.
    return testo.size() <= std::max(LunghezzaMassima, m_mostrato.size()) &&
           Rappresentabile(testo) && NonDefiniti(testo) <= NonDefiniti(m_mostrato);
}

QValidator::State ValidatoreCampo::validate(QString& input, int&) const
{
    if (input == m_mostrato) // as the program set it
        return Acceptable;
    // One character is replaced by one, so the cursor stays where it was.
    input = VirgoletteTipografiche(SpaziPerControlli(input));
    if (Ammesso(input))
        return Acceptable;
    m_servizi.SegnaleAcustico();
    return Invalid;
}

} // namespace brenvalo
