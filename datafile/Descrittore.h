// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <utility>

namespace brenvalo {

// What the system hands out for an open file or folder, as a number: a file
// descriptor on POSIX, a HANDLE on Win32; -1 is none on both.
using Maniglia = std::intptr_t;

// Closes a handle whatever it is; the side of the system seam knows how.
void ChiudiManiglia(Maniglia maniglia) noexcept;

// A handle that closes itself. A close whose result matters is done by
// hand on what Rilascia gives up.
class Descrittore {
public:
    Descrittore() = default;
    explicit Descrittore(Maniglia maniglia) : m_maniglia(maniglia) {}
    ~Descrittore() { Chiudi(); }
    Descrittore(Descrittore&& altro) noexcept : m_maniglia(altro.Rilascia()) {}
    Descrittore& operator=(Descrittore&& altro) noexcept
    {
        if (this != &altro) {
            Chiudi();
            m_maniglia = altro.Rilascia();
        }
        return *this;
    }

    Maniglia Valore() const { return m_maniglia; }
    explicit operator bool() const { return m_maniglia != -1; }

    Maniglia Rilascia() { return std::exchange(m_maniglia, -1); }
    void Chiudi()
    {
        if (m_maniglia != -1)
            ChiudiManiglia(m_maniglia);
        m_maniglia = -1;
    }

private:
    Maniglia m_maniglia = -1;
};

} // namespace brenvalo
