// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/areas.h"
#include "database/hiding.h"
#include "database/records.h"
#include "editing/outcome.h"

#include <optional>
#include <vector>

namespace talvero {

// "Temperatur" keeps its units; every other area allows deleting them.
std::optional<Meldung> Loeschen_abgelehnt(Sondergebiet g);

// The question before the units are deleted: the area, the chosen units by name and
// country (ten of them, then "und N weitere"), and what else the deletion does: the
// area's base unit goes from the list, or no unit of the area is left in its file.
QString Loeschfrage(const Typ_GruppenInfo& gebiet, const std::vector<TAusgabetextobject>& gewaehlt,
                    int Saetze_in_Datei);

// The message after the deletion.
Meldung Geloescht_Meldung();

// Removes the lines of the given units from the area's data file as one locked
// read-modify-write; each unit must still stand at its line. For the areas with a
// hidden list, every kept unit keeps its hidden state in `versteckt`. Returns the
// number of lines left.
Bearbeitet<int> Einheiten_Loeschen(const Typ_GruppenInfo& gebiet,
                                   const std::vector<TAusgabetextobject>& gewaehlt,
                                   Ausblendungen& versteckt);

} // namespace talvero
