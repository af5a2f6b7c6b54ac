// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/ValidatoreCampo.h"

#include "qt/Annuncio.h"
#include "qt/CampoAccessibile.h"
#include "qt/Codifica1252.h"
#include "qt/RuoloFinestra.h"
#include "services/Servizi.h"

#include <QAccessible>
#include <QKeyEvent>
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

QAccessibleInterface* FabbricaCampi(const QString&, QObject* oggetto)
{
    auto* campo = qobject_cast<QLineEdit*>(oggetto);
    const auto* validatore =
        campo ? qobject_cast<const ValidatoreCampo*>(campo->validator()) : nullptr;
    if (!validatore)
        return nullptr;
    return new CampoAccessibile(campo, const_cast<ValidatoreCampo&>(*validatore));
}

// The characters a key would put into the box, if any: a shortcut's and an
// editing key's are none.
QString Caratteri(const QKeyEvent& tasto)
{
    if (tasto.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    const QString testo = tasto.text();
    for (const QChar c : testo)
        if (!c.isPrint())
            return {};
    return testo;
}

} // namespace

ValidatoreCampo::ValidatoreCampo(QLineEdit* campo, Servizi& servizi)
    : QValidator(campo), m_campo(campo), m_servizi(servizi), m_accettato(campo->text())
{
    connect(campo, &QLineEdit::textChanged, this, &ValidatoreCampo::SuTestoCambiato);
    campo->installEventFilter(this);
}

ValidatoreCampo* ValidatoreCampo::Applica(QLineEdit* campo, Servizi& servizi)
{
    auto* validatore = new ValidatoreCampo(campo, servizi);
    campo->setValidator(validatore);
    campo->setMaxLength(std::numeric_limits<int>::max());
    static const bool fabbrica = (QAccessible::installFactory(FabbricaCampi), true);
    Q_UNUSED(fabbrica);
    // Made before the validator came, the box's interface was Qt's.
    RifaiInterfaccia(*campo);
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
    Rifiutato(input);
    return Invalid;
}

bool ValidatoreCampo::Rifiuta(const QString& testo) const
{
    if (testo == m_mostrato || Regola(testo))
        return false;
    Rifiutato(testo);
    return true;
}

void ValidatoreCampo::Rifiutato(const QString& testo) const
{
    m_servizi.SegnaleAcustico();
    Annuncio::Nella(*m_campo, testo.size() > std::max(LunghezzaMassima, m_mostrato.size())
                                  ? QStringLiteral("Testo troppo lungo")
                                  : QStringLiteral("Carattere non ammesso"));
}

bool ValidatoreCampo::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto != m_campo || evento->type() != QEvent::KeyPress || m_campo->isReadOnly())
        return false;
    const QString caratteri = Caratteri(*static_cast<QKeyEvent*>(evento));
    if (caratteri.isEmpty())
        return false;
    QString nuovo = m_campo->text();
    if (m_campo->hasSelectedText())
        nuovo.replace(m_campo->selectionStart(), m_campo->selectedText().size(), caratteri);
    else
        nuovo.insert(m_campo->cursorPosition(), caratteri);
    return Rifiuta(nuovo);
}

} // namespace brenvalo
