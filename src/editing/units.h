// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/areas.h"
#include "database/hiding.h"
#include "database/records.h"
#include "editing/outcome.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace talvero {

// The entries of "Eigene Einheit einfügen".
struct Eigene_Einheit {
    QString Name;
    QString Kurzzeichen;
    QString Weiterer_Name;
    QString Einsatzgebiet;
    QString Land;
    QString Faktor; // stored as typed
};

// The entries of "Eigene Einheit einfügen - Weltzeit".
struct Eigene_Weltzeiteinheit {
    QString Name;
    QString Kurzzeichen;
    QString Land;
    QString Sommerzeit;
    QString Minuten; // difference to world time
};

// The areas whose conversion is no plain factor refuse own units and factor changes;
// the message names what is refused.
bool Mit_einfachem_Faktor(Sondergebiet g);
Meldung Eigene_Einheit_abgelehnt();
Meldung Faktor_abgelehnt();

// The message of an unreadable factor, and of an unreadable minutes entry of the
// world-time dialog; each names its field.
Meldung Faktor_Meldung();
Meldung Minuten_Meldung();

// The checks of the entries, in the order of the dialog; the first failing one.
std::optional<Meldung> Eigene_Einheit_pruefen(const Eigene_Einheit& e);
std::optional<Meldung> Eigene_Weltzeit_pruefen(const Eigene_Weltzeiteinheit& e);

// The lines of the dialogs (unchecked): the 19 fields and, as source, "Eigene Einheit"
// with the day of the entry.
QString Eigene_Einheit_Zeile(const Eigene_Einheit& e, const QDate& heute = QDate::currentDate());
QString Eigene_Weltzeit_Zeile(const Eigene_Weltzeiteinheit& e, double stunden,
                              const QDate& heute = QDate::currentDate());

// Unit names compared with the case of a-z ignored, every other character by its code;
// a prefix is smaller. Negative, 0 or positive.
int Namen_vergleichen(QStringView a, QStringView b);

// Index of the first line whose unit name (field 8) is not smaller than `name`; the
// number of lines if there is none.
int Einfuegestelle(const QStringList& zeilen, const QString& name);

// The hidden list after inserting a line at k into a file of `alte_Anzahl` lines, or
// after keeping only the lines `behalten`. A list that does not fit the old file is
// left alone: empty means every unit is shown, and any other misfit is repaired by
// the next load with its message.
void Versteckliste_einfuegen(QString& liste, int k, int alte_Anzahl);
void Versteckliste_behalten(QString& liste, const std::vector<int>& behalten, int alte_Anzahl);

// Follows a change of the lines of an area's data file in its hidden list: under the
// data-folder lock the list as the settings file holds it now is changed and written
// back, and `versteckt` takes it; without a list in the settings file only `versteckt`
// is changed.
void Versteckliste_nachfuehren(Ausblendungen& versteckt, Sondergebiet gebiet,
                               const std::function<void(QString&)>& aendern);

// Inserts the line into the area's data file at the place of `name`, as one locked
// read-modify-write of the data folder; then, for the areas with a hidden list, the
// list in `versteckt` gets a "1" at the same place. Returns the line's index.
Bearbeitet<int> Einsortieren(const Typ_GruppenInfo& gebiet, const QString& zeile,
                             const QString& name, Ausblendungen& versteckt);

// Checks the entries and inserts the own unit (the world-time one with the minutes
// as hours). Nothing is written when an entry is refused.
Bearbeitet<int> Eigene_Einheit_einfuegen(const Typ_GruppenInfo& gebiet, const Eigene_Einheit& e,
                                         Ausblendungen& versteckt,
                                         const QDate& heute = QDate::currentDate());
Bearbeitet<int> Eigene_Weltzeit_einfuegen(const Typ_GruppenInfo& gebiet,
                                          const Eigene_Weltzeiteinheit& e, Ausblendungen& versteckt,
                                          const QDate& heute = QDate::currentDate());

} // namespace talvero
