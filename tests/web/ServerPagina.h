// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTcpServer>
#include <QUrl>

namespace brenvalo {

// A tiny HTTP responder on 127.0.0.1 that serves one page, in place of the
// maker's site. As the web engine's proxy it answers every request for
// another address, a CONNECT to the maker's host among them, with a 404.
class ServerPagina : public QTcpServer {
public:
    ServerPagina(QString percorso, QByteArray html);

    QUrl Indirizzo() const;

    // The first line of every request so far, in order.
    QList<QByteArray> Richieste;
    // The whole head of the latest request.
    QByteArray UltimaTesta;

private:
    void Rispondi(QTcpSocket* connessione);

    QString m_percorso;
    QByteArray m_html;
};

} // namespace brenvalo
