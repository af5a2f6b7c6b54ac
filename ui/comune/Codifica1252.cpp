#include "Codifica1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace brenvalo {

namespace {

constexpr const char* CodePage = "windows-1252";

} // namespace

QString DecodificaTesto(const Testo& testo)
{
    QStringDecoder decodifica(CodePage);
    return decodifica.decode(QByteArrayView(testo.data(), qsizetype(testo.size())));
}

Testo CodificaTesto(const QString& testo)
{
    QStringEncoder codifica(CodePage);
    const QByteArray byte = codifica.encode(testo);
    return Testo(byte.constData(), std::size_t(byte.size()));
}

bool Rappresentabile(const QString& testo)
{
    // A round trip also catches a best-fit mapping, which would alter the text.
    return DecodificaTesto(CodificaTesto(testo)) == testo;
}

} // namespace brenvalo
