// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/deletion.h"

#include "database/areatable.h"
#include "editing/factor.h"
#include "editing/units.h"

#include <algorithm>

namespace talvero {

std::optional<Meldung> Loeschen_abgelehnt(Sondergebiet g) {
    if (g != Sondergebiet::Temperatur)
        return std::nullopt;
    return Meldung{Meldungsart::Information,
                   QStringLiteral("Beim Gebiet \"Temperatur\" können keine Einheiten gelöscht "
                                  "werden!"),
                   Eingabefeld::Keines};
}

QString Loeschfrage(const Typ_GruppenInfo& gebiet, const std::vector<TAusgabetextobject>& gewaehlt,
                    int Saetze_in_Datei) {
    constexpr std::size_t Genannt_hoechstens = 10;
    QString frage = QStringLiteral("Sollen die gewählten Einheiten des Gebietes ") + u'"' +
                    gebiet.Gebietname + u'"' +
                    QStringLiteral(" wirklich aus der Datendatei gelöscht werden?");
    if (!gewaehlt.empty())
        frage += u'\n';
    for (std::size_t i = 0; i < gewaehlt.size() && i < Genannt_hoechstens; ++i) {
        const Typ_Ausgabetext& e = gewaehlt[i].Ausgabetext;
        frage += u'\n' + e.Einheit;
        if (!e.Land_Name.isEmpty())
            frage += QStringLiteral(" (") + e.Land_Name + u')';
    }
    if (gewaehlt.size() > Genannt_hoechstens)
        frage += QStringLiteral("\nund %1 weitere").arg(gewaehlt.size() - Genannt_hoechstens);

    const bool grundeinheit = !gebiet.Grundeinheit.isEmpty() &&
                              std::ranges::any_of(gewaehlt, [&](const TAusgabetextobject& e) {
                                  return e.Ausgabetext.Einheit == gebiet.Grundeinheit;
                              });
    if (Saetze_in_Datei > 0 && static_cast<int>(gewaehlt.size()) >= Saetze_in_Datei) {
        frage += QStringLiteral("\n\nDamit werden alle Einheiten des Gebietes gelöscht. Das "
                                "Gebiet bleibt in der Auswahl, hat aber keine Einheiten mehr, bis "
                                "eigene Einheiten eingefügt werden.");
    } else if (grundeinheit) {
        frage += QStringLiteral("\n\nDarunter ist die Grundeinheit \"") + gebiet.Grundeinheit +
                 QStringLiteral("\", auf die sich alle Umrechnungsfaktoren des Gebietes "
                                "beziehen. Die übrigen Einheiten werden weiter ineinander "
                                "umgerechnet, die Grundeinheit selbst steht danach aber nicht mehr "
                                "in der Liste.");
    }
    return frage;
}

Meldung Geloescht_Meldung() {
    return {Meldungsart::Information,
            QStringLiteral("Die gewählte(n) Einheit(en) ist/sind gelöscht!"), Eingabefeld::Keines};
}

Bearbeitet<int> Einheiten_Loeschen(const Typ_GruppenInfo& gebiet,
                                   const std::vector<TAusgabetextobject>& gewaehlt,
                                   Ausblendungen& versteckt) {
    return Gesperrt_bearbeiten([&](Ordneraenderung& aenderung) -> Bearbeitet<int> {
        auto L = Datendatei_lesen(gebiet.Dateiname);
        if (!L)
            return Dateifehler(Revisionsfehler(gebiet.Dateiname));
        for (const TAusgabetextobject& e : gewaehlt) {
            const qint32 i = e.Position_in_Datei;
            if (i < 0 || i >= L->size() || !Zeile_passt(L->at(i), e.Ausgabetext))
                return std::unexpected(
                    Ablehnung{{Datei_veraendert_Meldung(gebiet.Dateiname)}, false, true});
        }
        // The chosen lines are marked by their index, not in the text: a line that
        // happens to carry a mark of its own is never removed unasked.
        std::vector<bool> weg(std::size_t(L->size()), false);
        for (const TAusgabetextobject& e : gewaehlt)
            weg[std::size_t(e.Position_in_Datei)] = true;
        QStringList S;
        std::vector<int> behalten;
        for (qsizetype i = 0; i < L->size(); ++i)
            if (!weg[std::size_t(i)]) {
                S.append(L->at(i));
                behalten.push_back(int(i));
            }
        if (auto r = aenderung.Datendatei_schreiben(gebiet.Dateiname, S); !r)
            return Dateifehler(r.error());
        const int alte_Anzahl = int(L->size());
        aenderung.Danach([&, behalten, alte_Anzahl] {
            Versteckliste_nachfuehren(
                versteckt, Sondergebiet_von(gebiet.Gebietname),
                [&](QString& liste) { Versteckliste_behalten(liste, behalten, alte_Anzahl); });
        });
        return int(S.size());
    });
}

} // namespace talvero
