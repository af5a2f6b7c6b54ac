// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace brenvalo {

// Where the environment names no runtime folder (XDG_RUNTIME_DIR: root in a
// terminal, a session started without a login), Qt falls back to
// TMPDIR/runtime-USER and warns on every start, which reads as an error. This
// makes that folder as Qt's rules want it (a folder of this user's alone,
// mode 0700, no link) and names it, before Qt looks: the start is silent.
// A folder there that is someone else's, or a link, is left alone and
// unnamed, so that Qt refuses it and says so.
void PreparaCartellaEsecuzione();

} // namespace brenvalo
