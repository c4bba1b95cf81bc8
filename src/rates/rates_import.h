// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rates/ratesfile.h"

#include <QStringList>
#include <expected>

namespace talvero {

// The currency file after taking the rates of a rates file.
struct Kursuebernahme {
    QStringList Zeilen;
    QDate Datum;
    int Uebernommen = 0;      // currencies whose rate came from the file
    int Abgeleitet = 0;       // currencies fixed to the US dollar that followed its new rate
    QStringList Ohne_Einheit; // codes of the file that no currency line carries
    // The rate history kept in the data folder after the import: its days and range
    // (0 days when there is none).
    qsizetype Historientage = 0;
    QDate Historie_von;
    QDate Historie_bis;
};

// Sets factor (field 9), date (field 11) and the rate texts (fields 13, 14 and the
// rate named in 19) of every currency line whose ISO code (field 3) the file rates.
// Euro legacy currencies and currencies fixed to the euro (field 11 "fest …") and the
// euro itself are left alone; a currency derived from the US dollar (field 11
// "… (abgeleitet)") keeps its parity and follows the dollar; a currency missing from
// the file keeps its rate and date.
Kursuebernahme Kurse_uebernehmen(const QStringList& zeilen, const Referenzkurse& kurse);

// Takes the rates of a rates file into the area "Währungen" of the data folder: the file
// is read, then the currency file is read, changed and written back under the
// data-folder lock in one go. A file that is no rates file, a missing area or a failed
// read or write refuses the whole import with a German message and changes nothing.
// A file of several days (the history) is also kept as the rate history of the data
// folder for rates at a date, joined with the days kept before; a daily file adds its day
// to a history already kept.
// The caller has asked for the editing password.
std::expected<Kursuebernahme, QString> Wechselkurse_importieren(const QString& kursdatei);

// The one message that sums an import up.
QString Kursuebernahme_Meldung(const Kursuebernahme& u);

} // namespace talvero
