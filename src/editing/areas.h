// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "database/records.h"
#include "editing/outcome.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace talvero {

// The entries of "Neues Gebiet einfügen".
struct Neues_Gebiet {
    QString Name;
    QString Grundeinheit;
    QString Kurzzeichen;
    QString Weiterer_Name;
    QString Einsatzgebiet;
    QString Land;
    QString Information;
    QString Dateiname; // without folder and ".DAT1"
};

// The file name the dialog proposes: the name upper-cased, umlauts and ß spelled out,
// everything but letters A-Z and digits left out, at most 8 characters.
QString Dateiname_vorschlagen(const QString& Name);

// The checks of the entries against the area table, in the dialog's order: the empty
// entries, the file name (screened, then not present in the data folder), the name not
// in the table, and the texts that would break the line formats. The result holds the
// message of the first failing check only; it names its field.
std::vector<Meldung> Gebiet_pruefen(const Neues_Gebiet& neu,
                                    const std::vector<Typ_GruppenInfo>& Gruppeninfos);

// Inserts the record before the first one whose upper-cased name (umlauts folded) is
// greater than the new one's; returns its 1-based position.
int Daten_einsortieren(std::vector<Typ_GruppenInfo>& Gruppeninfos, const Typ_GruppenInfo& neu);

// The one line of a new area's data file: its base unit with factor 1, an own unit of
// the day `heute`.
QString Grundeinheit_Zeile(const Neues_Gebiet& neu, const QDate& heute = QDate::currentDate());

// The information block of a new area: the name, ": ", a line break and the text
// ("Keine Angaben vorhanden." when it is empty), lines ended by CR LF.
QString Gebiet_Infoblock(const Neues_Gebiet& neu);

// The blocks of the information texts of `Anzahl` areas, and the text made of blocks.
QStringList Infobloecke(const QString& GebietInfoString, int Anzahl);
QString Infotext(const QStringList& bloecke);

// The information texts with the block at 1-based `Position` inserted or removed; the
// other blocks keep their order.
QString GebietInfo_einsortieren(const QString& GebietInfoString, int Anzahl, int Position,
                                const QString& block);
QString Gebiet_nfo_aktualisieren(const QString& GebietInfoString, int Anzahl, int Position);

// The question before an area is deleted.
QString Gebiet_loeschen_Frage(const QString& Gebietname);

// Adds the area as one locked change of the data folder: the data file first, then
// the information texts, then the area table, so that the table never names a
// missing file; a failing step takes back the steps before it. Returns the new
// area's 0-based index in the table.
Bearbeitet<int> Gebiet_einfuegen(const Neues_Gebiet& neu);

// Deletes the area as one locked change: the area table first, then its information
// block, then its data file (unless another area still names that file; a file that
// cannot be removed stays without a message).
Bearbeitet<void> Gebiet_loeschen(const Typ_GruppenInfo& gebiet);

} // namespace talvero
