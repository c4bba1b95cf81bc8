// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/units.h"

#include "database/areatable.h"
#include "database/settings.h"
#include "database/tokens.h"
#include "editing/checks.h"
#include "editing/numberforms.h"

#include <algorithm>

namespace talvero {

bool Mit_einfachem_Faktor(Sondergebiet g) {
    switch (g) {
    case Sondergebiet::Zahlensysteme:
    case Sondergebiet::Temperatur:
    case Sondergebiet::Araeometerskalen:
    case Sondergebiet::Viskositaet_alt:
    case Sondergebiet::Schuhgroessen:
    case Sondergebiet::Brueche:
    case Sondergebiet::Kalender:
        return false;
    default:
        return true;
    }
}

Meldung Eigene_Einheit_abgelehnt() {
    return {Meldungsart::Information,
            QStringLiteral("Da bei diesem Gebiet die Umrechnung nicht mit einem einfachen "
                           "Faktor möglich ist, ist ein Einfügen von eigenen Einheiten nicht "
                           "möglich!"),
            Eingabefeld::Keines};
}

Meldung Faktor_abgelehnt() {
    return {Meldungsart::Information,
            QStringLiteral("Da bei diesem Gebiet die Umrechnung nicht mit einem einfachen "
                           "Faktor möglich ist, ist ein Ändern des Umrechnungsfaktors nicht "
                           "möglich!"),
            Eingabefeld::Keines};
}

Meldung Faktor_Meldung() {
    return {Meldungsart::Information,
            QStringLiteral("Falsche oder keine Angabe im Feld \"Umrechnungsfaktor\"! Bitte "
                           "ändern!"),
            Eingabefeld::Faktor};
}

Meldung Minuten_Meldung() {
    return {Meldungsart::Information,
            QStringLiteral("Falsche oder keine Angabe im Feld \"Zeitdifferenz zur Weltzeit in "
                           "Minuten\"! Bitte ändern!"),
            Eingabefeld::Faktor};
}

namespace {

const Feld Name_Feld{QStringLiteral("Name der Einheit"), Eingabefeld::Einheitname, 34};
const Feld Kurzzeichen_Feld{QStringLiteral("Kurzzeichen"), Eingabefeld::Kurzzeichen, 20};
const Feld Weiterer_Name_Feld{QStringLiteral("Weiterer Name"), Eingabefeld::Weiterer_Name, 33};
const Feld Einsatzgebiet_Feld{QStringLiteral("Einsatzgebiet"), Eingabefeld::Einsatzgebiet, 27};
const Feld Land_Feld{QStringLiteral("Land"), Eingabefeld::Keines, 0};
const Feld Sommerzeit_Feld{QStringLiteral("Sommerzeit (von..bis)"), Eingabefeld::Sommerzeit, 32};

std::optional<Meldung> Erste(std::initializer_list<std::pair<const QString*, const Feld*>> felder) {
    for (const auto& [text, feld] : felder)
        if (auto m = Feldtext_pruefen(*text, *feld))
            return m;
    return std::nullopt;
}

QString Zeile(const QString& land, const QString& kurzzeichen, const QString& name,
              const QString& faktor, const QString& auch, const QString& uebersetzung,
              const QString& einsatz, const QDate& heute) {
    QStringList f(Feldanzahl_mit_Quelle);
    f[0] = QStringLiteral("j");
    f[1] = QStringLiteral("j");
    f[3] = QStringLiteral("1");
    f[4] = land;
    f[5] = QStringLiteral("1");
    f[6] = kurzzeichen;
    f[7] = name;
    f[8] = faktor;
    f[9] = auch;
    f[10] = uebersetzung;
    f[11] = einsatz;
    f[19] = Eigene_Quelle(heute);
    return f.join(u'\t');
}

char16_t Gefaltet(QChar c) {
    const char16_t u = c.unicode();
    return u >= u'a' && u <= u'z' ? char16_t(u - u'a' + u'A') : u;
}

} // namespace

std::optional<Meldung> Eigene_Einheit_pruefen(const Eigene_Einheit& e) {
    if (auto m = Erste({{&e.Name, &Name_Feld},
                        {&e.Kurzzeichen, &Kurzzeichen_Feld},
                        {&e.Weiterer_Name, &Weiterer_Name_Feld},
                        {&e.Einsatzgebiet, &Einsatzgebiet_Feld},
                        {&e.Land, &Land_Feld}}))
        return m;
    if (!Faktor_pruefen(e.Faktor))
        return Faktor_Meldung();
    return std::nullopt;
}

std::optional<Meldung> Eigene_Weltzeit_pruefen(const Eigene_Weltzeiteinheit& e) {
    if (auto m = Erste({{&e.Name, &Name_Feld},
                        {&e.Kurzzeichen, &Kurzzeichen_Feld},
                        {&e.Land, &Land_Feld},
                        {&e.Sommerzeit, &Sommerzeit_Feld}}))
        return m;
    // The entry takes four characters: -999 to 9999 minutes.
    if (e.Minuten.size() > 4 || !Faktor_pruefen(e.Minuten))
        return Minuten_Meldung();
    return std::nullopt;
}

QString Eigene_Einheit_Zeile(const Eigene_Einheit& e, const QDate& heute) {
    return Zeile(e.Land, e.Kurzzeichen, e.Name, e.Faktor, e.Weiterer_Name, QString(),
                 e.Einsatzgebiet, heute);
}

QString Eigene_Weltzeit_Zeile(const Eigene_Weltzeiteinheit& e, double stunden, const QDate& heute) {
    return Zeile(e.Land, e.Kurzzeichen, e.Name, Weltzeit_Stunden_Text(stunden), QString(),
                 e.Sommerzeit, QString(), heute);
}

int Namen_vergleichen(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int d = int(Gefaltet(a[i])) - int(Gefaltet(b[i]));
        if (d != 0)
            return d;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

int Einfuegestelle(const QStringList& zeilen, const QString& name) {
    const QString tab(u'\t');
    for (qsizetype k = 0; k < zeilen.size(); ++k)
        if (Namen_vergleichen(GetToken(zeilen[k], tab, 8), name) >= 0)
            return int(k);
    return int(zeilen.size());
}

void Versteckliste_einfuegen(QString& liste, int k, int alte_Anzahl) {
    if (liste.size() != alte_Anzahl || alte_Anzahl == 0 || k < 0 || k > alte_Anzahl)
        return;
    liste.insert(k, u'1');
}

void Versteckliste_behalten(QString& liste, const std::vector<int>& behalten, int alte_Anzahl) {
    if (liste.size() != alte_Anzahl || alte_Anzahl == 0)
        return;
    QString neu;
    neu.reserve(qsizetype(behalten.size()));
    for (const int i : behalten)
        neu += liste.at(i);
    liste = neu;
}

void Versteckliste_nachfuehren(Ausblendungen& versteckt, Sondergebiet gebiet,
                               const std::function<void(QString&)>& aendern) {
    QString* liste = Versteckliste(versteckt, gebiet);
    if (!liste)
        return;
    if (const auto gespeichert = Versteckliste_aendern(gebiet, aendern))
        *liste = *gespeichert;
    else
        aendern(*liste);
}

Bearbeitet<int> Einsortieren(const Typ_GruppenInfo& gebiet, const QString& zeile,
                             const QString& name, Ausblendungen& versteckt) {
    return Gesperrt_bearbeiten([&](Ordneraenderung& aenderung) -> Bearbeitet<int> {
        auto zeilen = Datendatei_lesen(gebiet.Dateiname);
        if (!zeilen)
            return Dateifehler(zeilen.error());
        const int alte_Anzahl = int(zeilen->size());
        const int k = Einfuegestelle(*zeilen, name);
        zeilen->insert(k, zeile);
        if (auto r = aenderung.Datendatei_schreiben(gebiet.Dateiname, *zeilen); !r)
            return Dateifehler(r.error());
        aenderung.Danach([&, k, alte_Anzahl] {
            Versteckliste_nachfuehren(
                versteckt, Sondergebiet_von(gebiet.Gebietname),
                [&](QString& liste) { Versteckliste_einfuegen(liste, k, alte_Anzahl); });
        });
        return k;
    });
}

Bearbeitet<int> Eigene_Einheit_einfuegen(const Typ_GruppenInfo& gebiet, const Eigene_Einheit& e,
                                         Ausblendungen& versteckt, const QDate& heute) {
    if (auto m = Eigene_Einheit_pruefen(e))
        return Eingabe_abgelehnt(*m);
    return Einsortieren(gebiet, Eigene_Einheit_Zeile(e, heute), e.Name, versteckt);
}

Bearbeitet<int> Eigene_Weltzeit_einfuegen(const Typ_GruppenInfo& gebiet,
                                          const Eigene_Weltzeiteinheit& e, Ausblendungen& versteckt,
                                          const QDate& heute) {
    if (auto m = Eigene_Weltzeit_pruefen(e))
        return Eingabe_abgelehnt(*m);
    const double stunden = static_cast<double>(*Faktor_pruefen(e.Minuten)) / 60.0;
    return Einsortieren(gebiet, Eigene_Weltzeit_Zeile(e, stunden, heute), e.Name, versteckt);
}

} // namespace talvero
