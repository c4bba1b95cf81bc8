// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/message.h"
#include "common/numbers.h"
#include "convert/history.h"
#include "database/records.h"

#include <QString>
#include <optional>
#include <vector>

namespace talvero {

// What a conversion is asked: the value text as typed, the entries of the current
// area in display order and which of them is the source unit.
struct Umrechnungsauftrag {
    QString Gebietname;
    QString Eingabe;
    const ObjektListe* Eintraege = nullptr;
    int Quellindex = 0;
    // The answer to the hydrometer question "lighter than water?", once given.
    std::optional<bool> Leichter_als_Wasser;
    // "Währungen" and "Weltzeit" at this date; an invalid date means now.
    QDate Datum;
    // The imported rate history for "Währungen" at a date; null when none is imported.
    const Kurshistorie* Historie = nullptr;
};

// What a conversion gives back. When Berechnet, Ergebnisse holds one pair per entry
// in the order of the entries, and Meldungen are shown after the results; otherwise
// nothing is changed and the first message says why (its fokus names the entry to
// focus with its whole text selected). Frage is set when a question must be answered
// before the conversion can run (the caller asks and calls again with the answer).
struct Umrechnungsergebnis {
    bool Berechnet = false;
    std::vector<Ergebnispaar> Ergebnisse;
    std::vector<Meldung> Meldungen;
    bool Frage = false;
    // The text the value field shows afterwards, when the conversion changed it (a
    // corrected hydrometer value).
    std::optional<QString> Neue_Eingabe;
    // At a date: what the results rest on, for the headline ("Kurse vom 10.04.2026"),
    // and for every entry the rule its result used, for the information panel.
    QString Stand;
    std::vector<QString> Regeln;
    // How a typed value that reads two ways was taken ("gelesen als 1,234, nicht
    // 1234"); empty otherwise.
    QString Lesehinweis;
};

// The entry error: the typed value is unreadable (or zero where that is refused).
Meldung Eingabefehler();

// An error box about the typed value; the value field gets the focus.
Meldung Wertfehler(const QString& text);

// The source unit has no formula in its area, so nothing can be converted from it.
Meldung Keine_Formel();

// A conversion that stops with one message and changes nothing.
Umrechnungsergebnis Abbruch(Meldung meldung);

// A finished conversion with one result pair per entry.
Umrechnungsergebnis Ergebnisse(std::vector<Ergebnispaar> paare);

} // namespace talvero
