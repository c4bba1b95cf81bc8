// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/sitzung.h"

#include "convert/dispatch.h"
#include "convert/export.h"
#include "database/areatable.h"
#include "database/atomicfile.h"
#include "database/folders.h"
#include "database/loader.h"
#include "database/ordering.h"
#include "database/seed.h"
#include "editing/password.h"
#include "rates/historyfile.h"

#include <QFileInfo>
#include <utility>

namespace talvero {
namespace {

Meldung Fehlermeldung(const QString& text) {
    return {Meldungsart::Fehler, text, Eingabefeld::Keines};
}

void Anhaengen(std::vector<Meldung>& ziel, std::vector<Meldung> neu) {
    ziel.insert(ziel.end(), std::make_move_iterator(neu.begin()),
                std::make_move_iterator(neu.end()));
}

} // namespace

Sitzung::Sitzung(QObject* parent) : QObject(parent), umrechner_(Umrechnen) {}

std::vector<Meldung> Sitzung::Starten() {
    std::vector<Meldung> meldungen;
    talvero::Gelesene_Einstellungen gelesen = Registry_lesen();
    einstellungen_ = std::move(gelesen.werte);
    gespeichert_.reset();
    if (gelesen.meldung)
        meldungen.push_back(*gelesen.meldung);
    else
        gespeichert_ = einstellungen_;

    if (auto laender = Laenderdatei_lesen())
        laender_ = std::move(*laender);
    else
        meldungen.push_back(Fehlermeldung(laender.error()));
    Listen_aktualisieren(laender_, einstellungen_.Versteckt.Reg_Laender);

    // The shipped database seeds an empty data folder; then the area table is read.
    if (const auto seeded = Datenordner_einrichten(); !seeded)
        meldungen.push_back(Fehlermeldung(seeded.error()));
    // The password is chosen once, at the first start, before the areas are read.
    if (passworterzeugung_ && QFileInfo::exists(Datenordner()) && !Passwortdatei_vorhanden())
        passworterzeugung_();
    // Without areas the program starts with an empty area box and says why.
    const auto areas = Gebiete_laden();
    gruppeninfos_ = areas.value_or(std::vector<Typ_GruppenInfo>());
    if (!areas)
        meldungen.push_back(
            Fehlermeldung(QStringLiteral("Die Gebietstabelle konnte nicht gelesen "
                                         "werden. Talvero startet ohne Gebiete.\n\n") +
                          areas.error()));
    else if (gruppeninfos_.empty())
        meldungen.push_back(Fehlermeldung(QStringLiteral(
            "Die Gebietstabelle enthält keine Gebiete. Talvero startet ohne Gebiete.")));
    gebietinfostring_ = Gebiet_Infos_einlesen().value_or(QString());

    const int anzahl = static_cast<int>(gruppeninfos_.size());
    const int gemerkt = einstellungen_.Gebietsnummer;
    gebietsindex_ = anzahl == 0 ? -1 : (gemerkt < 1 || gemerkt > anzahl ? 0 : gemerkt - 1);
    gebietsart_ = Sondergebiet_von(Gebietname());
    if (gebietsindex_ >= 0)
        Anhaengen(meldungen, Laden());
    emit Geaendert(Alles_neu);
    return meldungen;
}

std::vector<Meldung> Sitzung::Gebiet_waehlen(int index, Ladeart art) {
    if (index < 0 || index >= static_cast<int>(gruppeninfos_.size()))
        return {};
    gebietsindex_ = index;
    gebietsart_ = Sondergebiet_von(Gebietname());
    rechenmodus_ = false;
    return Laden(art);
}

std::vector<Meldung> Sitzung::Neu_laden() {
    rechenmodus_ = false;
    return Laden();
}

QString Sitzung::Regel(int zeile) const {
    if (!rechenmodus_ || zeile < 0 || std::cmp_greater_equal(zeile, objekte_.size()))
        return {};
    const auto r = regeln_.find(objekte_[std::size_t(zeile)].Position_in_Datei);
    return r == regeln_.end() ? QString() : r->second;
}

std::expected<const Kurshistorie*, QString> Sitzung::Kurshistorie_holen() {
    const QFileInfo datei(Datenordner_Datei(Kurshistorie_Dateiname()));
    const QDateTime zeit = datei.exists() ? datei.lastModified() : QDateTime();
    const qint64 groesse = datei.exists() ? datei.size() : -1;
    if (!historie_ || zeit != historie_zeit_ || groesse != historie_groesse_) {
        auto gelesen = Gespeicherte_Kurshistorie();
        if (!gelesen)
            return std::unexpected(gelesen.error());
        historie_ = gelesen->value_or(Kurshistorie{});
        historie_zeit_ = zeit;
        historie_groesse_ = groesse;
    }
    return historie_->leer() ? nullptr : &*historie_;
}

std::vector<Meldung> Sitzung::Laden(Ladeart art, Aenderungen was, int zeile) {
    emit Liste_wird_geaendert();
    objekte_.clear();
    kursstand_.clear();
    regeln_.clear();
    zeile_ = zeile;
    saetze_in_datei_ = ausblendungen_wegen_land_ = ausblendungen_normal_ = 0;
    ladeart_ = art;
    std::vector<Meldung> meldungen;
    if (const Typ_GruppenInfo* gebiet = Aktuelles_Gebiet()) {
        Versteckliste_abgleichen(gebietsart_);
        const Ladeauftrag auftrag{
            *gebiet,
            art == Ladeart::Alle_Laender_zeigen ? laender_.Laender_in_Datenbank
                                                : laender_.Angezeigte_Laender,
            art == Ladeart::Ausgeblendete_Einheiten_zeigen, einstellungen_.ESortierung};
        Ladeergebnis r = Werte_Datei_in_ObjektListe(auftrag, einstellungen_.Versteckt);
        objekte_ = std::move(r.Eintraege);
        saetze_in_datei_ = r.Anzahl_Saetze_in_Datei;
        ausblendungen_wegen_land_ = r.Anzahl_Ausblendungen_wegen_Land;
        // While the hidden units are shown, none counts as hidden.
        ausblendungen_normal_ =
            art == Ladeart::Ausgeblendete_Einheiten_zeigen ? 0 : r.Anzahl_Ausblendungen_normal;
        meldungen = std::move(r.Meldungen);
    }
    emit Geaendert(was);
    return meldungen;
}

Umrechnungsergebnis Sitzung::Rechnen(const QString& Eingabe, int Quellzeile,
                                     std::optional<bool> Leichter_als_Wasser, bool Automatisch) {
    if (objekte_.empty() || !umrechner_)
        return {};
    Umrechnungsauftrag auftrag;
    auftrag.Gebietname = Gebietname();
    auftrag.Eingabe = Eingabe;
    auftrag.Eintraege = &objekte_;
    auftrag.Quellindex = std::max(0, Quellzeile);
    auftrag.Leichter_als_Wasser = Leichter_als_Wasser;
    if (gebietsart_ == Sondergebiet::Waehrungen && kursdatum_.isValid()) {
        auftrag.Datum = kursdatum_;
        const auto h = Kurshistorie_holen();
        if (!h)
            return Abbruch({Meldungsart::Fehler, h.error(), Eingabefeld::Keines});
        auftrag.Historie = *h;
    }
    if (gebietsart_ == Sondergebiet::Weltzeit)
        auftrag.Datum = weltzeitdatum_;
    Umrechnungsergebnis ergebnis = umrechner_(auftrag);
    if (Automatisch && !ergebnis.Frage) {
        const bool ueberschreibt = ergebnis.Berechnet && ergebnis.Neue_Eingabe;
        const bool wertfehler = !ergebnis.Berechnet && !ergebnis.Meldungen.empty() &&
                                ergebnis.Meldungen.front().fokus == Eingabefeld::Wert;
        if (ueberschreibt || wertfehler)
            return {};
    }
    if (ergebnis.Berechnet && ergebnis.Ergebnisse.size() == objekte_.size()) {
        emit Liste_wird_geaendert();
        Ergebnisse_eintragen(objekte_, ergebnis.Ergebnisse);
        kursstand_ = ergebnis.Stand;
        regeln_.clear();
        for (std::size_t i = 0; i < ergebnis.Regeln.size() && i < objekte_.size(); ++i)
            regeln_[objekte_[i].Position_in_Datei] = ergebnis.Regeln[i];
        rechenmodus_ = true;
        lesehinweis_ = ergebnis.Lesehinweis;
        const Typ_Ausgabetext& quelle =
            objekte_[static_cast<std::size_t>(auftrag.Quellindex)].Ausgabetext;
        rechenkopf_ = {auftrag.Gebietname, Eingabe, quelle.Einheit, quelle.Land_Name};
        zeile_ = auftrag.Quellindex;
        emit Geaendert(Aenderung::Liste | Aenderung::Auswahl | Aenderung::Ergebnisse);
    }
    return ergebnis;
}

Sortierergebnis Sitzung::Sortieren(const QString& neu, int aktuelleZeile) {
    Sortierergebnis ergebnis;
    if (!Sortierung_moeglich(gebietsart_, neu)) {
        // Nothing is sorted; the order in force is shown all the same.
        emit Geaendert(Aenderung::Sortierung);
        return ergebnis;
    }
    ergebnis.Ausgefuehrt = true;
    // Without a current row the first entry stands in.
    const TAusgabetextobject* e =
        objekte_.empty()
            ? nullptr
            : &objekte_[aktuelleZeile < 0 || aktuelleZeile >= static_cast<int>(objekte_.size())
                            ? 0
                            : static_cast<std::size_t>(aktuelleZeile)];
    const qint32 position = e ? e->Position_in_Datei : -1;
    rechenmodus_ = e && !e->Rechenergebnis_wiss.isEmpty();
    einstellungen_.ESortierung = neu;
    ergebnis.Mit_Ergebnissen = rechenmodus_;

    // Without results the headline goes; the copy command stays as it is.
    const Aenderungen was = Aenderung::Liste | Aenderung::Auswahl | Aenderung::Sortierung |
                            (rechenmodus_ ? Aenderungen() : Aenderungen(Aenderung::Ueberschrift));
    if (neu == Sortierung_Land() || rechenmodus_) {
        emit Liste_wird_geaendert();
        if (neu == Sortierung_Land())
            Sortierung_nach_Land(objekte_);
        else if (neu == Sortierung_Alphabet())
            Sortierung_nach_Alphabet(objekte_);
        else
            Sortierung_nach_Groesse(objekte_, gebietsart_);
        if (rechenmodus_)
            for (std::size_t i = 0; i < objekte_.size(); ++i)
                if (objekte_[i].Position_in_Datei == position)
                    ergebnis.Zeile = static_cast<int>(i);
        zeile_ = ergebnis.Zeile.value_or(0);
        emit Geaendert(was);
    } else {
        // Without results the area is loaded anew: the file order stands for the
        // alphabet, and the load sorts by size itself.
        ergebnis.Meldungen = Laden(Ladeart::Normal, was | Aenderung::Zaehlung);
    }
    return ergebnis;
}

void Sitzung::Anzeige_setzen(bool wissenschaftlich) {
    einstellungen_.Ausgabe_wissenschaftlich = wissenschaftlich;
    emit Geaendert(Aenderung::Anzeige);
}

void Sitzung::Automatisch_setzen(bool an) {
    einstellungen_.Automatisches_Rechnen = an;
    emit Geaendert(Aenderung::Automatik);
}

void Sitzung::Zeile_waehlen(int zeile) {
    zeile_ = zeile;
    emit Geaendert(Aenderung::Auswahl);
}

Einstellungen Sitzung::Einstellungen_zum_Speichern() const {
    Einstellungen e = einstellungen_;
    e.Gebietsnummer = gebietsindex_ + 1;
    return e;
}

void Sitzung::Versteckliste_abgleichen(Sondergebiet art) {
    QString* liste = Versteckliste(einstellungen_.Versteckt, art);
    if (!liste || !gespeichert_)
        return;
    QString* basis = Versteckliste(gespeichert_->Versteckt, art);
    const auto auf_Datentraeger = Versteckliste_lesen(art);
    if (!auf_Datentraeger || *auf_Datentraeger == *basis)
        return;
    // A change of this run not yet written stays, and is written at the end.
    if (*liste == *basis)
        *liste = *auf_Datentraeger;
    *basis = *auf_Datentraeger;
}

void Sitzung::Versteckliste_aendern(Sondergebiet art,
                                    const std::function<void(QString&)>& aendern) {
    const bool laender = art == Sondergebiet::Keins;
    QString* liste = laender ? &einstellungen_.Versteckt.Reg_Laender
                             : Versteckliste(einstellungen_.Versteckt, art);
    if (!liste)
        return;
    std::optional<QString> geschrieben;
    if (gespeichert_ && *liste == *(laender ? &gespeichert_->Versteckt.Reg_Laender
                                            : Versteckliste(gespeichert_->Versteckt, art))) {
        const Datenordner_Sperre sperre(Datenordner());
        if (sperre.gesperrt())
            geschrieben = laender ? Laenderliste_aendern(aendern)
                                  : talvero::Versteckliste_aendern(art, aendern);
    }
    if (!geschrieben) {
        aendern(*liste);
        return;
    }
    *liste = *geschrieben;
    *(laender ? &gespeichert_->Versteckt.Reg_Laender
              : Versteckliste(gespeichert_->Versteckt, art)) = *geschrieben;
}

void Sitzung::Beenden() {
    emit Liste_wird_geaendert();
    objekte_.clear();
    zeile_ = 0;
    emit Geaendert(Aenderung::Liste);
}

bool Sitzung::Rechnet_nach_Auswahl(const QString& Eingabe) const {
    return Automatisch() && !Eingabe.isEmpty() && Rechnet_selbst_nach_Auswahl(gebietsart_);
}

bool Sitzung::Rechnet_beim_Tippen(const QString& Eingabe) const {
    return Automatisch() && !Eingabe.isEmpty() && Rechnet_selbst_beim_Tippen(gebietsart_);
}

const Typ_GruppenInfo* Sitzung::Aktuelles_Gebiet() const {
    if (gebietsindex_ < 0 || gebietsindex_ >= static_cast<int>(gruppeninfos_.size()))
        return nullptr;
    return &gruppeninfos_[static_cast<std::size_t>(gebietsindex_)];
}

QString Sitzung::Gebietname() const {
    const Typ_GruppenInfo* g = Aktuelles_Gebiet();
    return g ? g->Gebietname : QString();
}

QString Sitzung::Gebietsinformation() const {
    return Gebiet_Info(gebietinfostring_, gebietsindex_ + 1);
}

} // namespace talvero
