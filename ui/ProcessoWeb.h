// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>
#include <string>

class QProcess;

namespace brenvalo {

class Servizi;

// The process of the helper program brenvalo-web, which shows the web page
// window FormWeb: whatever happens to the helper, this program and its
// catalogue go on. The helper runs at most once; it ends with its window,
// and with this.
class ProcessoWeb {
public:
    // programma: the helper's path.
    ProcessoWeb(Servizi& servizi, QString programma);
    ~ProcessoWeb();
    ProcessoWeb(const ProcessoWeb&) = delete;
    ProcessoWeb& operator=(const ProcessoWeb&) = delete;

    // Starts the helper, whose window is a new FormWeb and so navigates;
    // while it runs, brings its window to the front instead. Says so when
    // the window cannot be shown.
    void Mostra();

private:
    void Avvia();
    void LeggiAvvisi();
    // The helper has ended, or never started: motivo says why the window
    // could not be shown, empty when it had been.
    void Terminato(const std::string& motivo);
    void Segnala(const std::string& motivo);

    Servizi& m_servizi;
    QString m_programma;
    std::unique_ptr<QProcess> m_processo;
    bool m_mostrata = false;
};

} // namespace brenvalo
