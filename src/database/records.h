// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/estring.h"

#include <QChar>
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace talvero {

// One area of the area table.
struct Typ_GruppenInfo {
    QString Gebietname;
    QString Dateiname;
    QString Grundeinheit;

    bool operator==(const Typ_GruppenInfo&) const = default;
};

// One unit: the 19 fields of a data file line, with the length limits of the
// short strings applied on loading, and the three fields that may follow them: where
// the factor comes from, its kind and, for an exact factor, the expression it is
// computed from.
struct Typ_Ausgabetext {
    bool Anzeige = true;
    QChar Eigene_Einheit;
    QString Sonstiges; // <= 5
    quint8 Land_Nummer = 0;
    QString Land_Name;
    qint32 Bitmap_Nummer = 1;
    QString Kurzzeichen;   // <= 20
    QString Einheit;       // <= 34
    long double Mult = 0;  // 0 marks "no factor"
    QString Mult_Text;     // field 9 as the file holds it
    QString Einheit_auch;  // <= 33
    QString Uebersetzung;  // <= 32
    QString Einsatzgebiet; // <= 27
    QString entspricht;    // <= 40
    QString ca_Wert;       // <= 21
    QString Ort;           // <= 17
    bool reg_Unterschiede = false;
    QString gueltig_Zeit; // <= 15
    bool zeitliche_Unterschiede = false;
    QString freier_Infotext;
    QString Quelle;     // field 20
    QString Art;        // field 21: exakt, abgeleitet, gemessen or historisch
    QString Herleitung; // field 22, e.g. "0,0254 · 12 · 3 · 1760"
    // Beyond the 19 fields: field 23 of a world-time line, its IANA time zone ("Europe/
    // Berlin"); empty where the line keeps its fixed offset.
    QString Zeitzone;
};

// The field of a world-time line that names its time zone.
inline constexpr int Feld_Zeitzone = 23;

// One entry of the unit list of the current area.
struct TAusgabetextobject {
    Typ_Ausgabetext Ausgabetext;
    qint32 Position_in_Datei = 0;
    E_String Rechenergebnis_wiss;
    E_String Rechenergebnis_Fliesskomma;
    // The computed number behind both texts, where they show one.
    std::optional<long double> Rechenwert = std::nullopt;
};

using ObjektListe = std::vector<TAusgabetextobject>;

// Number of fields of a unit line, and with source, kind and derivation.
inline constexpr int Feldanzahl_Einheit = 19;
inline constexpr int Feldanzahl_mit_Quelle = 22;

// True for a factor that is exact by definition or computed exactly from exact values;
// the unit list marks such units with "≡".
bool Faktor_exakt(const Typ_Ausgabetext& t);

// The source of a unit the user adds: "Eigene Einheit vom 13.12.2026".
QString Eigene_Quelle(const QDate& datum);

// A factor text as stored in field 9: "," counts as ".", leading blanks, sign, digits,
// decimals and exponent, nothing else. Anything else reads as 0 ("no factor").
long double Faktor_lesen(const QString& text);

// Reads one data file line; missing trailing fields are empty, extra fields ignored.
Typ_Ausgabetext Ausgabetext_aus_Zeile(const QString& line);

// Reads one area table line.
Typ_GruppenInfo GruppenInfo_aus_Zeile(const QString& line);

} // namespace talvero
