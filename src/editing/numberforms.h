// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace talvero {

// Scientific text with one digit before the point and `stellen` after it: a blank or
// a minus sign, the digits, "E", the exponent's sign and four exponent digits.
QString Wissenschaftlich_Text(long double x, int stellen);

// The world-time difference in hours as field 9 stores it: 23 characters, 14 decimals
// (90 minutes: " 1.50000000000000E+0000").
QString Weltzeit_Stunden_Text(double stunden);

// A factor as the factor dialog shows it: 17 characters, nine significant digits,
// decimal comma (" 3,04800000E-0001").
QString Faktor_Anzeigeform(long double faktor);

// A factor as the factor dialog offers it for editing: the text the data file holds,
// with a decimal comma ("0,5" as typed, not " 5,00000000E-0001"); the 17-character form
// of the factor when the text does not read as one.
QString Faktor_Eingabeform(const QString& gespeichert, long double faktor);

// The hours of a world-time unit as whole minutes for the dialog (5.5 gives "330").
QString Weltzeit_Minuten_Text(long double stunden);

} // namespace talvero
