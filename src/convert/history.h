// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace talvero {

// A published rate kept exactly as its decimal text: mantissa × 10^-decimals, packed
// into 32 bits (28 bits of mantissa, 4 of decimals). 0 means no rate.
using Gepackter_Kurs = quint32;
inline constexpr quint32 Groesste_Mantisse = (1u << 28) - 1;

// The rate of a packed value (0 for none).
long double Kurs_entpacken(Gepackter_Kurs k);
// Packs a rate given as decimal text ("1.1684"); one that does not fit is rounded to
// eight significant digits; nullopt for no positive number or one far out of range.
std::optional<Gepackter_Kurs> Kurs_packen(QStringView text);

// The euro reference rates of many days: for every fixing day (ascending) one rate per
// currency, units of the currency per euro.
struct Kurshistorie {
    QStringList Codes;
    std::vector<qint32> Tage;          // Julian day numbers, ascending, no repeats
    std::vector<Gepackter_Kurs> Werte; // Tage.size() × Codes.size(), one row per day

    bool leer() const { return Tage.empty(); }
    QDate Erster_Tag() const;
    QDate Letzter_Tag() const;
    // The column of a currency; -1 if the history never rates it.
    int Spalte(QStringView code) const;
    // The row of the newest fixing day on or before `tag`; -1 before the first.
    qsizetype Fixingzeile(QDate tag) const;
    QDate Tag_der_Zeile(qsizetype zeile) const {
        return zeile < 0 || std::cmp_greater_equal(zeile, Tage.size())
                   ? QDate()
                   : QDate::fromJulianDay(Tage[std::size_t(zeile)]);
    }
    // The rate of a currency in a row; nullopt without one that day.
    std::optional<long double> Kurs(qsizetype zeile, int spalte) const;
    // Bytes held in memory.
    std::size_t Speicherbedarf() const;
};

// Adds the days of `neu` to `alt`; a day both hold takes the rates of `neu`.
Kurshistorie Historien_vereinen(const Kurshistorie& alt, const Kurshistorie& neu);

} // namespace talvero
