// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/factor.h"

#include "common/areas.h"
#include "database/areatable.h"
#include "database/tokens.h"
#include "editing/checks.h"
#include "editing/numberforms.h"

#include <functional>

namespace talvero {

bool Zeile_passt(const QString& zeile, const Typ_Ausgabetext& e) {
    const Typ_Ausgabetext z = Ausgabetext_aus_Zeile(zeile);
    return z.Eigene_Einheit == e.Eigene_Einheit && z.Sonstiges == e.Sonstiges &&
           z.Land_Name == e.Land_Name && z.Kurzzeichen == e.Kurzzeichen && z.Einheit == e.Einheit &&
           z.Mult == e.Mult && z.Einheit_auch == e.Einheit_auch &&
           z.Uebersetzung == e.Uebersetzung && z.Einsatzgebiet == e.Einsatzgebiet &&
           z.entspricht == e.entspricht && z.ca_Wert == e.ca_Wert && z.Ort == e.Ort &&
           z.reg_Unterschiede == e.reg_Unterschiede && z.gueltig_Zeit == e.gueltig_Zeit &&
           z.zeitliche_Unterschiede == e.zeitliche_Unterschiede &&
           z.freier_Infotext == e.freier_Infotext && z.Quelle == e.Quelle && z.Art == e.Art &&
           z.Herleitung == e.Herleitung;
}

Meldung Datei_veraendert_Meldung(const QString& Dateiname) {
    return {Meldungsart::Fehler,
            QStringLiteral("Die Datei ") + Dateiname +
                QStringLiteral(" wurde inzwischen von einem anderen Anwender geändert. Die "
                               "Einheiten werden neu geladen; bitte wählen Sie die Einheit "
                               "erneut."),
            Eingabefeld::Keines};
}

Meldung Faktor_aendern_Meldung() {
    return {Meldungsart::Information,
            QStringLiteral("Falsche oder keine Angabe im Eingabefeld! Bitte ändern!"),
            Eingabefeld::Faktor};
}

QString Revisionsfehler(const QString& Dateiname) {
    return QStringLiteral("Die Datei ") + Dateiname + QStringLiteral(" konnte nicht ") +
           QStringLiteral("geöffnet werden oder die revidierte Datei konnte nicht ") +
           QStringLiteral("geschrieben werden!");
}

namespace {

// Field n of a tab-separated line; a short line first gets the empty fields up to n.
QString Feld_setzen(QString zeile, const QString& text, int n) {
    const qsizetype felder = zeile.count(u'\t') + 1;
    if (felder < n)
        zeile += QString(n - felder, u'\t');
    return SetToken(zeile, text, n);
}

// One line of the data file changed under the lock; the list entry follows it.
Bearbeitet<Typ_Ausgabetext> Zeile_aendern(const Typ_GruppenInfo& gebiet,
                                          const TAusgabetextobject& eintrag,
                                          const std::function<QString(QString)>& aendern) {
    return Gesperrt_bearbeiten([&](Ordneraenderung& aenderung) -> Bearbeitet<Typ_Ausgabetext> {
        auto zeilen = Datendatei_lesen(gebiet.Dateiname);
        if (!zeilen)
            return Dateifehler(Revisionsfehler(gebiet.Dateiname));
        const qint32 i = eintrag.Position_in_Datei;
        if (i < 0 || i >= zeilen->size() || !Zeile_passt(zeilen->at(i), eintrag.Ausgabetext))
            return std::unexpected(
                Ablehnung{{Datei_veraendert_Meldung(gebiet.Dateiname)}, false, true});
        (*zeilen)[i] = aendern(zeilen->at(i));
        if (auto r = aenderung.Datendatei_schreiben(gebiet.Dateiname, *zeilen); !r)
            return Dateifehler(r.error());
        return Ausgabetext_aus_Zeile(zeilen->at(i));
    });
}

} // namespace

Bearbeitet<Typ_Ausgabetext> Umrechnungsfaktor_aendern(const Typ_GruppenInfo& gebiet,
                                                      const TAusgabetextobject& eintrag,
                                                      const QString& faktor, const QDate& heute) {
    if (!Faktor_pruefen(faktor))
        return Eingabe_abgelehnt(Faktor_aendern_Meldung());
    const bool waehrung = Sondergebiet_von(gebiet.Gebietname) == Sondergebiet::Waehrungen;
    return Zeile_aendern(gebiet, eintrag, [&](QString zeile) {
        zeile = Feld_setzen(zeile, faktor, 9);
        // A new rate is a rate of today: the information panel shows its date.
        if (waehrung) {
            zeile = Feld_setzen(zeile, heute.toString(QStringLiteral("dd.MM.yyyy")), 11);
            return zeile;
        }
        // The source, kind and derivation described the old factor; the new one is the
        // user's own.
        zeile = Feld_setzen(zeile,
                            QStringLiteral("Faktor geändert am ") +
                                heute.toString(QStringLiteral("dd.MM.yyyy")),
                            20);
        zeile = Feld_setzen(zeile, QString(), 21);
        return Feld_setzen(zeile, QString(), 22);
    });
}

Bearbeitet<Typ_Ausgabetext> Weltzeit_aendern(const Typ_GruppenInfo& gebiet,
                                             const TAusgabetextobject& eintrag,
                                             const QString& minuten, const QString& sommerzeit) {
    const auto gelesen = Faktor_pruefen(minuten);
    if (!gelesen)
        return Eingabe_abgelehnt(Faktor_aendern_Meldung());
    if (auto m = Feldtext_pruefen(sommerzeit, {QStringLiteral("Sommerzeit (+ 1 Stunde) von..bis"),
                                               Eingabefeld::Sommerzeit, 32}))
        return Eingabe_abgelehnt(*m);
    const double stunden = static_cast<double>(*gelesen) / 60.0;
    return Zeile_aendern(gebiet, eintrag, [&](QString zeile) {
        zeile = Feld_setzen(zeile, Weltzeit_Stunden_Text(stunden), 9);
        return Feld_setzen(zeile, sommerzeit, 11);
    });
}

} // namespace talvero
