// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Holds a text on the X clipboard, as a copy in another program does, until
// it is ended; prints a line once the text is there. Usage: e2e_appunti TEXT
#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication applicazione(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TEXT\n", argv[0]);
        return 2;
    }
    QGuiApplication::clipboard()->setText(QString::fromUtf8(argv[1]));
    // Once the event loop runs, the clipboard request has gone to the server.
    QTimer::singleShot(0, [] {
        std::puts("pronto");
        std::fflush(stdout);
    });
    return applicazione.exec();
}
