#pragma once

#include <QValidator>

namespace brenvalo {

// What a field box accepts. The data file cannot carry a straight double
// quote, so one typed or pasted becomes a typographic quote at once, where
// the user sees it; a character that Windows-1252 cannot hold is refused
// with a beep. Everything else is kept as typed.
class ValidatoreCampo : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;

    // The quote rule alone: “ at the start, after a blank or an opening
    // bracket, ” anywhere else.
    static QString VirgoletteTipografiche(QString testo);
};

} // namespace brenvalo
