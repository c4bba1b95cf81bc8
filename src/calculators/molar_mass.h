// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculators/notice.h"
#include "calculators/term.h"
#include "tables/elements.h"

#include <QString>
#include <QStringList>
#include <expected>
#include <optional>
#include <vector>

namespace talvero {

// An element as the molar mass calculator uses it: its symbol and its molar mass in
// g/mol as text with a decimal comma.
struct Element {
    QString Symbol;
    QString Masse;

    bool operator==(const Element&) const = default;
};
using Elementliste = std::vector<Element>;

// The elements of the element file's lines (two heading lines, then field 2 the
// symbol and field 5 the mass). A mass in square brackets, the mass number of an
// element without a stable isotope, counts as that number. Lines whose symbol is not
// one or two letters or whose mass is no number are left out, so that a damaged line
// can never feed letters into a formula.
Elementliste Elemente_aus_Zeilen(const QStringList& Zeilen);

// Reads the element file from the program folder; the German message if it cannot.
std::expected<Elementliste, QString> Elemente_laden();

// The formula rewritten into an expression: every element symbol becomes "+" and its
// mass (and "*" before a count), a hydrate dot adds, a bracket group is added and
// multiplied by the number after it, and the water group by the number before it.
QString Formel_als_Term(const QString& Formel, const Elementliste& Elemente);

// How a formula's letters are read as element symbols. A run of letters that reads as
// written (a capital, perhaps followed by a small letter, for each symbol) stays as it
// is, so "CO" is carbon and oxygen and "Co" cobalt. Any other run is read without
// regard to letter case when exactly one reading makes it symbols: "na2so4" is Na2SO4.
// When several readings do ("co": Co or CO), Lesarten holds the whole formula in the
// first two of them and the user must write the capitals.
struct Formellesung {
    QString Formel;       // the formula as read
    QStringList Lesarten; // two readings when the formula has more than one
};
Formellesung Formel_lesen(const QString& Formel, const Elementliste& Elemente);

// The message when a formula can be read in more than one way.
QString Mehrdeutige_Formel_Text(const QString& Formel, const QStringList& Lesarten);

// What the calculator shows for a formula.
struct Molmassenergebnis {
    Termwert Wert;
    // The molar mass with three decimals and a decimal comma ("142,042"); empty when
    // there is no value to show.
    QString Text;
    // At most one message, with the focus on the formula: the first unknown element
    // symbol, or else the formula that cannot be read.
    std::vector<Rechnermeldung> Meldungen;
    // The formula as it was read, when that differs from what was typed ("Na2SO4" for
    // "na2so4"); empty otherwise.
    QString Gelesen_als;
};

// The molar mass of a formula; nullopt for an empty formula, which does nothing.
std::optional<Molmassenergebnis> Auswertung(const QString& Formel, const Elementliste& Elemente);

} // namespace talvero
