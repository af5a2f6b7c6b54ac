// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <functional>

// Answers the next modal window the code under test opens: runs `azione` on
// it once it is the active modal widget. A modal window still open a few
// seconds after that (the action failed to close it, or the code opened an
// unexpected question) fails the running test and is rejected, so a broken
// dialog cannot hang the suite.
void AlModale(std::function<void(QWidget*)> azione);

// Types `testo` into `campo` key by key, letters outside ASCII included
// (which QTest::keyClicks cannot send).
void Digita(QWidget* campo, const QString& testo);
