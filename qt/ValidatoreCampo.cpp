// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/ValidatoreCampo.h"

#include "qt/Codifica1252.h"
#include "services/Servizi.h"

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

ValidatoreCampo::ValidatoreCampo(QLineEdit* campo, Servizi& servizi)
    : QValidator(campo), m_campo(campo), m_servizi(servizi), m_accettato(campo->text())
{
    connect(campo, &QLineEdit::textChanged, this, &ValidatoreCampo::SuTestoCambiato);
}

ValidatoreCampo* ValidatoreCampo::Applica(QLineEdit* campo, Servizi& servizi)
{
    auto* validatore = new ValidatoreCampo(campo, servizi);
    campo->setValidator(validatore);
    campo->setMaxLength(std::numeric_limits<int>::max());
    return validatore;
}

// The box runs validate on every change of its text, mending it where the
// rule mends; an edit the rule refuses is undone then, but a text set whole
// stays, refused: the box takes back the text it had. The refusal has
// beeped already.
void ValidatoreCampo::SuTestoCambiato(const QString& testo)
{
    if (m_correggendo)
        return;
    if (!Regolare(testo)) {
        m_correggendo = true;
        m_campo->setText(m_accettato);
        m_correggendo = false;
        return;
    }
    m_accettato = testo;
    emit Cambiato(testo);
}

std::optional<QString> ValidatoreCampo::Regola(QString testo) const
{
    // One character is replaced by one, so the cursor stays where it was.
    testo = VirgoletteTipografiche(SpaziPerControlli(testo));
    if (!Ammesso(testo))
        return std::nullopt;
    return testo;
}

bool ValidatoreCampo::Regolare(const QString& testo) const
{
    return testo == m_mostrato || Regola(testo) == testo;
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
    if (auto regolato = Regola(input)) {
        input = *std::move(regolato);
        return Acceptable;
    }
    m_servizi.SegnaleAcustico();
    return Invalid;
}

} // namespace brenvalo
