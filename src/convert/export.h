// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/areas.h"
#include "common/numbers.h"
#include "database/records.h"

#include <QString>
#include <optional>
#include <vector>

namespace talvero {

// The forms a computed list is written in. The German ones write numbers with a decimal
// comma (tab-separated text, CSV with ";", HTML), the others with a decimal point (CSV
// with ",", JSON).
enum class Listenformat { Tabulatoren, CSV_deutsch, CSV_international, HTML, JSON };

// What the list was computed from.
struct Listenkopf {
    QString Gebietname;
    QString Eingabe; // the value as typed
    QString Quelleinheit;
    QString Quellland;
};

// One unit of a computed list.
struct Listenzeile {
    // The computed number; none where the unit shows a text ("unbekannt", a time, a
    // fraction).
    std::optional<long double> Zahl;
    QString Text; // the result as shown in the chosen display form
    QString Einheit;
    QString Land;
    QString Kursdatum; // "Währungen" only: the date of the unit's rate
};

// The results of one computation taken into the entries, in their order.
void Ergebnisse_eintragen(ObjektListe& liste, const std::vector<Ergebnispaar>& paare);

// The rows of a computed list in list order, the texts in the chosen display form.
std::vector<Listenzeile> Listenzeilen(const ObjektListe& liste, Sondergebiet art,
                                      bool wissenschaftlich);

// A number with 17 significant digits, without separators, with a decimal comma or
// point ("1609,344", "1.6093440000000001e+25").
QString Zahl_voll(long double x, bool dezimalkomma);

// The whole list as text: a heading row that names the value and unit computed from,
// then value, unit and country per unit (and the rate's date in "Währungen"); numbers
// with 17 significant digits whatever the display form. JSON is one object per unit.
QString Liste_als_Text(const Listenkopf& kopf, const std::vector<Listenzeile>& zeilen,
                       Listenformat format);

} // namespace talvero
