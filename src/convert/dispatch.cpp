// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/dispatch.h"

#include "convert/calendar_area.h"
#include "convert/routines.h"

#include "common/areas.h"

#include <utility>

namespace talvero {

namespace {

Umrechnungsergebnis Routine_ausfuehren(const Umrechnungsauftrag& auftrag) {
    // The areas are told apart by the one name table of Sondergebiet_von.
    switch (Sondergebiet_von(auftrag.Gebietname)) {
    case Sondergebiet::Brueche:
        return Rechnen_Brueche(auftrag);
    case Sondergebiet::Zahlensysteme:
        return Rechnen_Zahlensysteme(auftrag);
    case Sondergebiet::Weltzeit:
        return Rechnen_Weltzeit(auftrag);
    case Sondergebiet::Temperatur:
        return Rechnen_Temperatur(auftrag);
    case Sondergebiet::Waehrungen:
        return Rechnen_Waehrungen(auftrag);
    case Sondergebiet::Araeometerskalen:
        return Rechnen_Araeometerskalen(auftrag);
    case Sondergebiet::Viskositaet_alt:
        return Rechnen_Viskokin_alt(auftrag);
    case Sondergebiet::Schuhgroessen:
        return Rechnen_Schuhgroessen(auftrag);
    case Sondergebiet::Kalender:
        return Rechnen_Kalender(auftrag);
    default:
        break;
    }
    return Rechnen_Sonstige(auftrag);
}

// Areas whose value is a decimal number (not a clock time, a date or a whole number
// of a number system).
bool Liest_Dezimalzahl(Sondergebiet art) {
    return art != Sondergebiet::Weltzeit && art != Sondergebiet::Kalender &&
           art != Sondergebiet::Zahlensysteme;
}

} // namespace

Umrechnungsergebnis Umrechnen(const Umrechnungsauftrag& auftrag) {
    if (!auftrag.Eintraege || auftrag.Quellindex < 0 ||
        std::cmp_greater_equal(auftrag.Quellindex, auftrag.Eintraege->size()))
        return {};
    Umrechnungsergebnis ergebnis = Routine_ausfuehren(auftrag);
    if (ergebnis.Berechnet && Liest_Dezimalzahl(Sondergebiet_von(auftrag.Gebietname)))
        if (const auto w = Wert_lesen(auftrag.Eingabe))
            ergebnis.Lesehinweis = Lesehinweis(*w);
    return ergebnis;
}

} // namespace talvero
