// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/web/ServerPagina.h"

#include <QTcpSocket>

namespace brenvalo {

ServerPagina::ServerPagina(QString percorso, QByteArray html)
    : m_percorso(std::move(percorso)), m_html(std::move(html))
{
    // With no port given the system picks a free one, which Indirizzo reads back; callers check
    // isListening first.
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (QTcpSocket* connessione = nextPendingConnection()) {
            connect(connessione, &QTcpSocket::readyRead, connessione,
                    [this, connessione] { Rispondi(connessione); });
            connect(connessione, &QTcpSocket::disconnected, connessione, &QObject::deleteLater);
        }
    });
}

QUrl ServerPagina::Indirizzo() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(m_percorso));
}

void ServerPagina::Rispondi(QTcpSocket* connessione)
{
    // Waits for the whole request head; the browser sends no body.
    if (!connessione->peek(connessione->bytesAvailable()).contains("\r\n\r\n"))
        return;
    // Until the blank line arrives the bytes are only peeked at, so a head that comes in pieces is
    // read here whole.
    const QByteArray testa = connessione->readAll();
    Richieste.append(testa.left(testa.indexOf("\r\n")));
    UltimaTesta = testa;
    const QList<QByteArray> richiesta = testa.split(' ');
    // "GET /edizioni.html HTTP/1.1" gives "/edizioni.html" as its second part. A proxy request has
    // a full address or host and port there, so it does not match.
    const bool trovata = richiesta.size() > 1 && richiesta[1] == m_percorso.toUtf8();
    const QByteArray corpo = trovata ? m_html : QByteArray("Non trovato");
    connessione->write((trovata ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                       QByteArray("Content-Type: text/html; charset=utf-8\r\n") +
                       "Content-Length: " + QByteArray::number(corpo.size()) +
                       "\r\nConnection: close\r\n\r\n" + corpo);
    // Closes only after the pending bytes are written, so the answer is not cut off.
    connessione->disconnectFromHost();
}

} // namespace brenvalo
