// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace brenvalo::prova {

// With BRENVALO_NO_SKIP=1 in the environment (scripts/test sets it) a case
// that skips fails instead, with the reason it gave: there a check that
// cannot run is a fault of the machine, not a pass. Called by the tests'
// main() after InitGoogleTest.
void VietaSalti();

} // namespace brenvalo::prova
