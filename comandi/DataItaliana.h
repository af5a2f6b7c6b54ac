// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>
#include <tuple>

namespace brenvalo {

// A day of the calendar; the loan dates are free texts, so a Data exists only
// for a text that reads as one.
struct Data {
    int anno = 0;
    int mese = 0;
    int giorno = 0;
    bool operator==(const Data&) const = default;
    // Written out rather than <=>: Qt's moc cannot read <compare>.
    bool operator<(const Data& altra) const
    {
        return std::tie(anno, mese, giorno) < std::tie(altra.anno, altra.mese, altra.giorno);
    }
};

// A date as Italians write it: day, month and year in that order, separated
// by one kind of "/", "-" or "."; the year of two digits means 2000-2069 up
// to 69, else 1970-1999. Blanks around the text are allowed. None for any
// other text, and for a day the month does not have.
std::optional<Data> LeggiData(std::string_view testo);

} // namespace brenvalo
