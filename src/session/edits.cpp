// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/areatable.h"
#include "editing/deletion.h"
#include "editing/factor.h"
#include "session/sitzung.h"

namespace talvero {
namespace {

Meldung Kein_Gebiet() {
    return {Meldungsart::Information, QStringLiteral("Es ist kein Gebiet vorhanden."),
            Eingabefeld::Keines};
}

void Anhaengen(std::vector<Meldung>& ziel, std::vector<Meldung> neu) {
    ziel.insert(ziel.end(), std::make_move_iterator(neu.begin()),
                std::make_move_iterator(neu.end()));
}

Bearbeitung Abgelehnt(const Ablehnung& a) {
    return {false, a.Eingabe, a.Meldungen};
}

} // namespace

Bearbeitung Sitzung::Nach_Einfuegen(const Bearbeitet<int>& r) {
    if (!r)
        return Abgelehnt(r.error());
    rechenmodus_ = false;
    std::vector<Meldung> meldungen = Laden();
    // The new unit becomes the current row, wherever the ordering put it; a unit of a
    // hidden country is not listed, and the first row stays current.
    for (std::size_t i = 0; i < objekte_.size(); ++i)
        if (objekte_[i].Position_in_Datei == *r) {
            zeile_ = static_cast<int>(i);
            emit Geaendert(Aenderung::Auswahl);
            break;
        }
    return {true, false, std::move(meldungen), true};
}

Bearbeitung Sitzung::Eigene_Einheit_einfuegen(const Eigene_Einheit& e) {
    const Typ_GruppenInfo* gebiet = Aktuelles_Gebiet();
    if (!gebiet)
        return {false, false, {Kein_Gebiet()}};
    return Nach_Einfuegen(talvero::Eigene_Einheit_einfuegen(*gebiet, e, einstellungen_.Versteckt));
}

Bearbeitung Sitzung::Eigene_Weltzeit_einfuegen(const Eigene_Weltzeiteinheit& e) {
    const Typ_GruppenInfo* gebiet = Aktuelles_Gebiet();
    if (!gebiet)
        return {false, false, {Kein_Gebiet()}};
    return Nach_Einfuegen(talvero::Eigene_Weltzeit_einfuegen(*gebiet, e, einstellungen_.Versteckt));
}

Bearbeitung Sitzung::Nach_Aenderung(int zeile, const Bearbeitet<Typ_Ausgabetext>& r) {
    if (!r) {
        Bearbeitung b = Abgelehnt(r.error());
        // The list no longer fits the file: it is loaded anew, so that the next edit
        // addresses the right lines.
        if (r.error().Liste_veraltet) {
            rechenmodus_ = false;
            Anhaengen(b.Meldungen, Laden());
            b.Neu_geladen = true;
        }
        return b;
    }
    // The entry takes the new factor; the list shows no results until the next
    // computation.
    emit Liste_wird_geaendert();
    objekte_[static_cast<std::size_t>(zeile)].Ausgabetext = *r;
    rechenmodus_ = false;
    emit Geaendert(Aenderung::Liste | Aenderung::Auswahl | Aenderung::Verworfen);
    return {true, false, {}};
}

Bearbeitung Sitzung::Faktor_aendern(int zeile, const QString& faktor) {
    const Typ_GruppenInfo* gebiet = Aktuelles_Gebiet();
    if (!gebiet || zeile < 0 || zeile >= static_cast<int>(objekte_.size()))
        return {};
    return Nach_Aenderung(zeile, Umrechnungsfaktor_aendern(
                                     *gebiet, objekte_[static_cast<std::size_t>(zeile)], faktor));
}

Bearbeitung Sitzung::Weltzeit_aendern(int zeile, const QString& minuten,
                                      const QString& sommerzeit) {
    const Typ_GruppenInfo* gebiet = Aktuelles_Gebiet();
    if (!gebiet || zeile < 0 || zeile >= static_cast<int>(objekte_.size()))
        return {};
    return Nach_Aenderung(
        zeile, talvero::Weltzeit_aendern(*gebiet, objekte_[static_cast<std::size_t>(zeile)],
                                         minuten, sommerzeit));
}

Bearbeitung Sitzung::Einheiten_loeschen(const std::vector<int>& zeilen) {
    const Typ_GruppenInfo* gebiet = Aktuelles_Gebiet();
    if (!gebiet)
        return {false, false, {Kein_Gebiet()}};
    if (auto m = Loeschen_abgelehnt(gebietsart_))
        return {false, false, {*m}};
    std::vector<TAusgabetextobject> gewaehlt;
    for (const int z : zeilen)
        if (z >= 0 && z < static_cast<int>(objekte_.size()))
            gewaehlt.push_back(objekte_[static_cast<std::size_t>(z)]);
    const Bearbeitet<int> r =
        talvero::Einheiten_Loeschen(*gebiet, gewaehlt, einstellungen_.Versteckt);
    Bearbeitung b = r ? Bearbeitung{true, false, {Geloescht_Meldung()}} : Abgelehnt(r.error());
    // Loaded anew whatever happened: the counts and the status line follow the file.
    rechenmodus_ = false;
    Anhaengen(b.Meldungen, Laden());
    b.Neu_geladen = true;
    return b;
}

std::vector<Meldung> Sitzung::Gebiete_neu_lesen() {
    std::vector<Meldung> meldungen;
    const auto areas = Gebiete_laden();
    if (!areas) {
        meldungen.push_back({Meldungsart::Fehler, areas.error(), Eingabefeld::Keines});
        return meldungen;
    }
    gruppeninfos_ = *areas;
    gebietinfostring_ = Gebiet_Infos_einlesen().value_or(QString());
    emit Geaendert(Aenderung::Gebiete);
    return meldungen;
}

Bearbeitung Sitzung::Gebiet_einfuegen(const Neues_Gebiet& neu) {
    const Bearbeitet<int> r = talvero::Gebiet_einfuegen(neu);
    if (!r)
        return Abgelehnt(r.error());
    Bearbeitung b{true, false, Gebiete_neu_lesen(), true};
    // The new area by its name; its place in the table if the name came back changed.
    const auto stelle = std::ranges::find(gruppeninfos_, neu.Name, &Typ_GruppenInfo::Gebietname);
    const int index = stelle != gruppeninfos_.end() ? int(stelle - gruppeninfos_.begin()) : *r;
    Anhaengen(b.Meldungen, Gebiet_waehlen(std::min(index, int(gruppeninfos_.size()) - 1)));
    return b;
}

Bearbeitung Sitzung::Gebiet_loeschen(int index) {
    if (index < 0 || index >= static_cast<int>(gruppeninfos_.size()))
        return {};
    const Typ_GruppenInfo gebiet = gruppeninfos_[static_cast<std::size_t>(index)];
    const Bearbeitet<void> r = talvero::Gebiet_loeschen(gebiet);
    if (!r && !r.error().Liste_veraltet)
        return Abgelehnt(r.error());
    Bearbeitung b = r ? Bearbeitung{true, false, {}} : Abgelehnt(r.error());
    b.Neu_geladen = true;
    Anhaengen(b.Meldungen, Gebiete_neu_lesen());
    if (gruppeninfos_.empty()) {
        // The last area is gone: an empty area box and an empty list, with one message.
        gebietsindex_ = -1;
        gebietsart_ = Sondergebiet::Keins;
        rechenmodus_ = false;
        Laden();
        b.Meldungen.push_back(
            {Meldungsart::Information,
             QStringLiteral("Es ist kein Gebiet mehr vorhanden. Ein neues Gebiet legen Sie mit "
                            "\"Neues Gebiet einfügen...\" im Menü \"Gebiet\" an."),
             Eingabefeld::Keines});
        return b;
    }
    Anhaengen(b.Meldungen, Gebiet_waehlen(0));
    return b;
}

} // namespace talvero
