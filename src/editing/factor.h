// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "database/records.h"
#include "editing/outcome.h"

#include <QDate>
#include <QString>
#include <optional>

namespace talvero {

// The unit of a loaded list is addressed by its line index; the line must still hold
// that unit. Another program may have changed the file since the area was loaded, and
// an edit must then not hit the line that now stands there.
bool Zeile_passt(const QString& zeile, const Typ_Ausgabetext& einheit);
Meldung Datei_veraendert_Meldung(const QString& Dateiname);

// The message of the factor dialogs for an unreadable entry.
Meldung Faktor_aendern_Meldung();
// "Die Datei X konnte nicht geöffnet werden oder die revidierte Datei konnte nicht
// geschrieben werden!"
QString Revisionsfehler(const QString& Dateiname);

// Replaces field 9 of the unit's line by the factor text as typed, as one locked
// read-modify-write. In "Währungen" field 11, the date of the rate, becomes `heute`
// (dd.mm.yyyy); elsewhere the source (field 20) names the day of the change, and kind
// and derivation (fields 21, 22) are emptied. Returns the unit as the list holds it
// afterwards.
Bearbeitet<Typ_Ausgabetext> Umrechnungsfaktor_aendern(const Typ_GruppenInfo& gebiet,
                                                      const TAusgabetextobject& eintrag,
                                                      const QString& faktor,
                                                      const QDate& heute = QDate::currentDate());

// World time: field 9 becomes minutes / 60 in the 23-character form, field 11 the
// summer-time period.
Bearbeitet<Typ_Ausgabetext> Weltzeit_aendern(const Typ_GruppenInfo& gebiet,
                                             const TAusgabetextobject& eintrag,
                                             const QString& minuten, const QString& sommerzeit);

} // namespace talvero
