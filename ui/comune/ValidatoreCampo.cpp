#include "ValidatoreCampo.h"

#include "Codifica1252.h"

#include <QApplication>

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
    // The undefined codes round-trip, so that a loaded text keeps them; only
    // those the box's text came with are let through.
    return Rappresentabile(testo) && NonDefiniti(testo) <= NonDefiniti(m_mostrato);
}

QValidator::State ValidatoreCampo::validate(QString& input, int&) const
{
    if (input == m_mostrato) // as the program set it
        return Acceptable;
    // One character is replaced by one, so the cursor stays where it was.
    input = VirgoletteTipografiche(SpaziPerControlli(input));
    if (Ammesso(input))
        return Acceptable;
    QApplication::beep();
    return Invalid;
}

} // namespace brenvalo
