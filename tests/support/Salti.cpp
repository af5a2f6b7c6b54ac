// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/Salti.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace brenvalo::prova {

namespace {

// OnTestEnd reaches the listeners appended last first, so the failure is
// added before the printer reports the case.
class SaltoComeErrore : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& caso) override
    {
        const ::testing::TestResult& esito = *caso.result();
        if (!esito.Skipped())
            return;
        for (int i = 0; i < esito.total_part_count(); ++i) {
            // A copy: the failure added below grows the list it comes from.
            const ::testing::TestPartResult parte = esito.GetTestPartResult(i);
            if (parte.skipped())
                ADD_FAILURE_AT(parte.file_name() ? parte.file_name() : caso.file(),
                               parte.line_number())
                    << "skipped, and BRENVALO_NO_SKIP=1 allows no skip: " << parte.message();
        }
    }
};

} // namespace

void VietaSalti()
{
    const char* vietati = std::getenv("BRENVALO_NO_SKIP");
    if (vietati != nullptr && std::string_view(vietati) == "1")
        ::testing::UnitTest::GetInstance()->listeners().Append(new SaltoComeErrore);
}

} // namespace brenvalo::prova
