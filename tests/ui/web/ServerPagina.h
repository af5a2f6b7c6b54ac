#pragma once

#include <QTcpServer>
#include <QUrl>

namespace brenvalo {

// A tiny HTTP responder on 127.0.0.1 that serves one page, in place of the
// maker's site.
class ServerPagina : public QTcpServer {
public:
    ServerPagina(QString percorso, QByteArray html);

    QUrl Indirizzo() const;

private:
    void Rispondi(QTcpSocket* connessione);

    QString m_percorso;
    QByteArray m_html;
};

} // namespace brenvalo
