// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace brenvalo {

// Stands in for the desktop's browser, through Qt's own hook for it: while
// it lives, every https address handed to QDesktopServices::openUrl lands in
// aperti instead.
class BrowserFinto : public QObject {
    Q_OBJECT
public:
    BrowserFinto();
    ~BrowserFinto() override;

    QList<QUrl> aperti;

public slots:
    void Apri(const QUrl& indirizzo);
};

} // namespace brenvalo
