// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace brenvalo::prova {

// With CI=true in the environment a case that skips fails instead, with the
// reason it gave: there a check that cannot run is a fault of the machine,
// not a pass. Called by the tests' main() after InitGoogleTest.
void VietaSaltiSuCi();

} // namespace brenvalo::prova
