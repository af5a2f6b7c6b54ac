// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/web/Processi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brenvalo::prova {

namespace {

// An empty result also stands for a process that has gone, and the callers below rely on that.
QByteArray Leggi(pid_t pid, const char* file)
{
    QFile proc(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(file)));
    return proc.open(QIODevice::ReadOnly) ? proc.readAll() : QByteArray();
}

// The fields of /proc/PID/stat after the command's name, which may hold
// blanks and parentheses itself: the state first, then the parent.
QList<QByteArray> CampiStat(pid_t pid)
{
    const QByteArray stat = Leggi(pid, "stat");
    // The last parenthesis ends the name: "7 (a) b) S 1" leaves "S" and "1", as the 2 skips the
    // parenthesis and the blank after it.
    const qsizetype fine = stat.lastIndexOf(')');
    return fine < 0 ? QList<QByteArray>() : stat.mid(fine + 2).split(' ');
}

} // namespace

std::vector<pid_t> Figli(pid_t padre)
{
    std::vector<pid_t> figli;
    for (const QString& voce : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool numero = false;
        const pid_t pid = voce.toInt(&numero);
        if (!numero)
            continue;
        const QList<QByteArray> campi = CampiStat(pid);
        // A process may end between the listing and this read; its fields are then empty and it is
        // passed over.
        if (campi.size() > 1 && campi[1].toInt() == padre)
            figli.push_back(pid);
    }
    return figli;
}

std::vector<pid_t> Discendenti(pid_t padre)
{
    std::vector<pid_t> tutti = Figli(padre);
    // The list grows while it is walked, so it is indexed: push_back may move the elements and
    // would break iterators.
    for (std::size_t i = 0; i < tutti.size(); ++i)
        for (pid_t nipote : Figli(tutti[i]))
            tutti.push_back(nipote);
    return tutti;
}

bool Terminato(pid_t pid)
{
    const QList<QByteArray> campi = CampiStat(pid);
    return campi.isEmpty() || campi[0] == "Z";
}

bool Raccolto(pid_t pid)
{
    // A zombie still has its stat entry, so this turns true later than Terminato.
    return CampiStat(pid).isEmpty();
}

QString Eseguibile(pid_t pid)
{
    return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
}

long CampoStato(pid_t pid, const QByteArray& nome)
{
    // The colon keeps a name from matching a longer one; "VmRSS:   1234 kB" gives 1234.
    for (const QByteArray& riga : Leggi(pid, "status").split('\n'))
        if (riga.startsWith(nome + ':'))
            return riga.mid(nome.size() + 1).trimmed().split(' ').value(0).toLong();
    return 0;
}

bool HaMappato(pid_t pid, const QByteArray& nome)
{
    return Leggi(pid, "maps").contains(nome);
}

} // namespace brenvalo::prova
