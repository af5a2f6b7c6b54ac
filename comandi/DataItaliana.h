// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <compare>
#include <optional>
#include <string_view>

namespace brenvalo {

// A day of the calendar; the loan dates are free texts, so a Data exists only
// for a text that reads as one.
struct Data {
    int anno = 0;
    int mese = 0;
    int giorno = 0;
    auto operator<=>(const Data&) const = default;
};

// A date as Italians write it: day, month and year in that order, separated
// by one kind of "/", "-" or "."; the year of two digits means 2000-2069 up
// to 69, else 1970-1999. Blanks around the text are allowed. None for any
// other text, and for a day the month does not have.
std::optional<Data> LeggiData(std::string_view testo);

} // namespace brenvalo
