// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <unistd.h>

#include <utility>

namespace brenvalo {

// A file descriptor that closes itself. A close whose result matters is
// done by hand on what Rilascia gives up.
class Descrittore {
public:
    Descrittore() = default;
    explicit Descrittore(int fd) : m_fd(fd) {}
    ~Descrittore() { Chiudi(); }
    Descrittore(Descrittore&& altro) noexcept : m_fd(altro.Rilascia()) {}
    Descrittore& operator=(Descrittore&& altro) noexcept
    {
        if (this != &altro) {
            Chiudi();
            m_fd = altro.Rilascia();
        }
        return *this;
    }

    int Fd() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }

    int Rilascia() { return std::exchange(m_fd, -1); }
    void Chiudi()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

} // namespace brenvalo
