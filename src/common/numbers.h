// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/estring.h"

#include <QString>
#include <optional>

namespace talvero {

// Text with every character Ist replaced by Soll.
QString Tausche(const QString& Wort, QChar Ist, QChar Soll);

// Qt takes the user's locale for the whole process; numbers in files are read and written
// with a decimal point whatever it is. Called by each program after its application object.
void Dezimalpunkt_festlegen();

// Reads a typed value: "," counts as ".", then optional leading blanks, an optional
// sign, digits with at most one decimal point and an optional exponent; nothing may
// follow, not even a blank. Empty, malformed and out-of-range texts give nullopt.
std::optional<long double> Zahl_lesen(const QString& text);

// A typed value as read by Wert_lesen.
struct Gelesener_Wert {
    long double Wert = 0;
    // The number in plain form: optional "-", digits, optional "." and digits, optional
    // "e", sign and digits ("-1234.5", "1.5e3").
    QString Normalform;
    // "1.234": one point followed by exactly three digits could also be a thousands
    // separator; it is read as a decimal point and said so.
    bool Mehrdeutig = false;
};

// Reads a value as a German writes or pastes it: decimal comma or point; points or
// blanks (also no-break and narrow no-break spaces) between groups of three digits
// ("1.234,5", "1.234.567", "1 234,5"); the minus sign U+2212; blanks around; an
// exponent. A single point followed by exactly three digits stays a decimal point
// (Mehrdeutig). Everything else, and values out of range, give nullopt.
std::optional<Gelesener_Wert> Wert_lesen(QStringView text);

// The value of a typed text as Wert_lesen reads it.
std::optional<long double> Eingabe_lesen(const QString& text);

// How an ambiguous value was read ("gelesen als 1,234, nicht 1234"); empty for a value
// that reads only one way.
QString Lesehinweis(const Gelesener_Wert& w);

// Scientific form: one digit, six decimals, "E", sign and four exponent digits,
// decimal comma, blanks trimmed ("1,609344E+0003", "-4,000000E+0001").
QString Wissenschaftliche_Form(long double x);

// Fixed-point form with d decimals (none and no comma for d = 0), decimal comma.
QString Festkomma_Form(long double x, int d);

// Decimals of the fixed-point form: 10 below 10, one less per power of ten, 0 from 1e10.
int Formatierung(double x);

// Inserts a point every three digits before the decimal comma; texts without a comma
// are returned unchanged.
QString TausenderTrennzeichen(const QString& ZString);

// Linear interpolation: the value at By on the line through (B1, A1) and (B2, A2).
double Ipo(double A1, double A2, double B1, double B2, double By);

// The two result texts of one unit.
struct Ergebnispaar {
    E_String wiss;
    E_String fliess;
    // The number both texts show, where they show one (exports write it in full).
    std::optional<long double> wert = std::nullopt;

    // Two pairs are equal when they show the same.
    bool operator==(const Ergebnispaar& o) const { return wiss == o.wiss && fliess == o.fliess; }
};

// Text of a unit for which a value does not exist.
inline QString Keine_Angabe() {
    return QStringLiteral("keine Angabe");
}

// The standard pair: scientific form, and the fixed-point form with Formatierung
// decimals and thousands separators (scientific outside 5e-11 .. 9.9e12).
Ergebnispaar Standardpaar(long double x, bool Trennzeichen = true);

// Temperature: magnitudes below 1e-10 count as 0, and 0 is shown with 10 decimals.
Ergebnispaar Temperaturpaar(long double x);

// Hydrometer scales: results below 0.000001 count as 0.
Ergebnispaar Araeometerpaar(long double x);

// Old kinematic viscosity: fixed-point with Formatierung decimals, no range test, no
// separators.
Ergebnispaar Viskositaetspaar(long double x);

// Shoe sizes: one decimal, no separators; "keine Angabe" for negative results.
Ergebnispaar Schuhpaar(long double x);

// The same text in both forms (world time, fractions, number systems, calendars).
Ergebnispaar Textpaar(const QString& text);

} // namespace talvero
