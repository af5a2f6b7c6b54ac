// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Scheda.h"

#include <QValidator>

#include <optional>

class QLineEdit;

namespace brenvalo {

class Servizi;

// What a field box accepts. The data file holds one field a line and cannot
// carry a straight double quote, so a control character (codes below 32, and
// 127) typed or pasted becomes a space, and a straight quote a typographic
// one, at once, where the user sees it; a character that Windows-1252 cannot
// hold, or one of the five codes it leaves undefined, is refused with a beep,
// and so is a text longer than LunghezzaMassima. A refused paste is refused
// whole. Everything else is kept as typed. The same holds for a text that
// reaches the box past the validator, as the accessibility interface's
// insertText and setText set it whole: it is mended, or refused with a beep
// and the box's text put back, before anyone hears of it.
class ValidatoreCampo : public QValidator {
    Q_OBJECT

public:
    static constexpr qsizetype LunghezzaMassima = LunghezzaMassimaCampo;

    // Gives the box a validator of its own and lifts the box's own length
    // limit, which would cut a paste before the validator sees it.
    static ValidatoreCampo* Applica(QLineEdit* campo, Servizi& servizi);

    // The program sets the box's text: the box shows it as it came, so that
    // it holds what the store holds until the user edits it, and the edits
    // may keep the undefined codes and the length it came with.
    void Mostra(const QString& testo) { m_mostrato = testo; }

    State validate(QString& input, int& pos) const override;

    // Whether the rule refuses this whole text for the box; a refusal beeps
    // and is announced.
    bool Rifiuta(const QString& testo) const;

    // The quote rule alone: “ at the start, after a blank or an opening
    // bracket, ” anywhere else.
    static QString VirgoletteTipografiche(QString testo);

signals:
    // The box's text changed, and holds what the rule allows: every change,
    // by whatever route, the program's own through Mostra included.
    void Cambiato(const QString& testo);

private:
    ValidatoreCampo(QLineEdit* campo, Servizi& servizi);

    bool Ammesso(const QString& testo) const;
    // The text the rule makes of testo; none when it refuses it.
    std::optional<QString> Regola(QString testo) const;
    // Already as the rule leaves it, and allowed: validate would take it
    // unchanged, without a beep.
    bool Regolare(const QString& testo) const;
    void SuTestoCambiato(const QString& testo);
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void Rifiutato(const QString& testo) const;

    QLineEdit* m_campo;
    Servizi& m_servizi;
    QString m_mostrato;
    // The box's text as the rule last let it stand.
    QString m_accettato;
    bool m_correggendo = false;
};

} // namespace brenvalo
