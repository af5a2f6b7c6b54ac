// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <vector>

namespace brenvalo::prova {

// What /proc tells of other processes: the helper a program starts, the web
// engine's processes the helper starts in turn, their memory and libraries.

// The processes whose parent is padre.
std::vector<pid_t> Figli(pid_t padre);
// padre's children, their children, and so on.
std::vector<pid_t> Discendenti(pid_t padre);
// Gone, or a zombie that nobody has reaped.
bool Terminato(pid_t pid);
// Gone for good: its parent has reaped it. QProcess reaps its child as it
// learns of the end, just before it reports it.
bool Raccolto(pid_t pid);
// The path of the program file pid runs; empty once it has gone.
QString Eseguibile(pid_t pid);
// A field of /proc/PID/status in kB, such as VmRSS; 0 when there is none.
long CampoStato(pid_t pid, const QByteArray& nome);
// Whether a file whose path holds nome is mapped into pid.
bool HaMappato(pid_t pid, const QByteArray& nome);

} // namespace brenvalo::prova
