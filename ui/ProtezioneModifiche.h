// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTimer>

class QSessionManager;
class QSocketNotifier;

namespace brenvalo {

class ComandiFile;
class ComandiRecord;

// Keeps the recovery copy of unsaved changes up to date: about a second
// after the last keystroke or click (a burst of typing is one write), and
// when the program is asked to end by SIGTERM, SIGHUP or SIGINT or by the
// desktop session, or is ended by exit() while it runs, as a lost display
// ends it. The signals reach the event loop through a pipe: their handler
// only writes to it. On Windows the end of the session comes as
// WM_QUERYENDSESSION, which Qt turns into the same session request, and a
// process is never signalled. One instance at a time.
class ProtezioneModifiche : public QObject {
public:
    ProtezioneModifiche(ComandiFile& file, ComandiRecord& record);
    ~ProtezioneModifiche() override;
    ProtezioneModifiche(const ProtezioneModifiche&) = delete;
    ProtezioneModifiche& operator=(const ProtezioneModifiche&) = delete;

    // The desktop session asks the program to end: with interazione, the
    // close box's question; without, the recovery copy at once. False when
    // the logout must be cancelled.
    bool FineSessione(bool interazione);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
#ifndef _WIN32
    void SegnaleRicevuto();
#endif
    void RichiestaDellaSessione(QSessionManager& sessione);

    ComandiFile& m_file;
    ComandiRecord& m_record;
    QTimer m_attesa;
#ifndef _WIN32
    int m_tubo[2] = {-1, -1};
    QSocketNotifier* m_notifica = nullptr;
#endif
};

} // namespace brenvalo
