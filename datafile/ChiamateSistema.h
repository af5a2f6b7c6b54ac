// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/CodiceErrore.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace brenvalo {

// The system calls under the data channel, with their failures as codes.

enum class Fase { Apertura, Trasferimento };

CodiceErrore CodiceDaErrno(int e, Fase fase);

// The folder part of a path: "." when there is none, "/" for the root.
std::string CartellaDi(const std::string& percorso);

// A missing file in an existing folder, or a missing folder on the path.
CodiceErrore CodiceMancante(const std::string& percorso);

// Follows the symlinks at percorso to the path they finally name, so that a
// save replaces the file a link points to and the link stays a link. A
// dangling link names the file to create. Returns 0 or an errno value.
int SeguiCollegamenti(std::string& percorso);

// Up to quanto bytes from fd; letti is 0 at the end of the file.
CodiceErrore LeggiParte(int fd, char* dove, std::size_t quanto, std::size_t& letti);
// All of dati to fd; a write that takes nothing means a full disk.
CodiceErrore ScriviTutto(int fd, std::string_view dati);

// The rest of src appended to dst; false on any failure.
bool CopiaContenuto(int src, int dst);
// True when the file open on fd, read from its start, holds exactly dati.
bool StessoContenuto(int fd, std::string_view dati);

// Gives the file open on destinazione the extended attributes of the one at
// origine, POSIX ACL included, as far as the process may set them, and
// takes away those it has (a folder's default ACL) that origine lacks.
void CopiaAttributiEstesi(const std::string& origine, int destinazione);

// Six letters or digits, for names that no other save picks at once.
std::string SuffissoCasuale();
// Whether testo is one or more ASCII letters or digits, as those names are.
bool SoloLettereECifre(std::string_view testo);

} // namespace brenvalo
