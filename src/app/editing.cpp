// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/area_dialog.h"
#include "app/factor_dialog.h"
#include "app/mainwindow.h"
#include "app/messages.h"
#include "app/own_unit_dialog.h"
#include "app/unitlist.h"
#include "editing/deletion.h"
#include "editing/password.h"
#include "editing/precheck.h"

#include <QAction>
#include <QLineEdit>
#include <algorithm>

namespace talvero {
namespace {

Meldung Kein_Gebiet() {
    return {Meldungsart::Information, QStringLiteral("Es ist kein Gebiet vorhanden."),
            Eingabefeld::Keines};
}

// The area step of the core's checks: the current area's kind, or that there is none.
std::function<std::expected<Sondergebiet, Meldung>()> Aktuelles_Gebiet(const Sitzung& s) {
    return [&s]() -> std::expected<Sondergebiet, Meldung> {
        if (!s.Aktuelles_Gebiet())
            return std::unexpected(Kein_Gebiet());
        return s.Gebietsart();
    };
}

} // namespace

void TMyWindow::Eigene_Einheit_einfuegen() {
    const Vorpruefung v =
        Befehl_vorpruefen(Bearbeitungsbefehl::Eigene_Einheit,
                          {[this] { return Passwort_abfragen(); }, Aktuelles_Gebiet(sitzung_)});
    if (v.Abgelehnt == Pruefschritt::Passwort) {
        // Without a password file the query has said how to set one; no password was wrong.
        if (Passwortdatei_vorhanden())
            meldungsdienst().zeigen(
                {Meldungsart::Schlicht, Falsches_Passwort() + u'!', Eingabefeld::Keines});
        return;
    }
    if (!v.Weiter()) {
        meldungsdienst().zeigen(*v.Meldung);
        return;
    }
    Bearbeitung b;
    Ausfuehren([&] {
        b = sitzung_.Gebietsart() == Sondergebiet::Weltzeit
                ? Eigene_Weltzeit_Dialog().Zeigen(sitzung_)
                : Eigene_Einheit_Dialog().Zeigen(sitzung_);
        return b.Geaendert && b.Neu_geladen ? b.Meldungen : std::vector<Meldung>{};
    });
    // The session loaded the area anew, as a selection in the area box does.
    if (b.Neu_geladen)
        Nach_Gebietswechsel(true);
}

void TMyWindow::Faktor_aendern() {
    // Without an area the list is empty and the command ends after the password.
    const Vorpruefung v = Befehl_vorpruefen(
        Bearbeitungsbefehl::Faktor_aendern,
        {[this] { return Passwort_abfragen(); },
         [this] { return std::expected<Sondergebiet, Meldung>(sitzung_.Gebietsart()); }});
    if (v.Meldung)
        meldungsdienst().zeigen(*v.Meldung);
    if (!v.Weiter() || sitzung_.Objekte().empty())
        return;
    const int zeile = std::max(0, Aktuelle_Zeile());
    sitzung_.Zeile_setzen(zeile);
    Bearbeitung b;
    Ausfuehren([&] {
        b = sitzung_.Gebietsart() == Sondergebiet::Weltzeit
                ? Weltzeit_Faktordialog().Zeigen(sitzung_, zeile)
                : Faktordialog().Zeigen(sitzung_, zeile);
        return std::vector<Meldung>{};
    });
    // A changed factor keeps the row; a list that no longer fitted its file was
    // loaded anew.
    if (b.Geaendert)
        Nach_Dialog_rechnen();
    else if (b.Neu_geladen)
        Nach_Gebietswechsel(true);
}

void TMyWindow::Einheiten_Loeschen() {
    const Vorpruefung v =
        Befehl_vorpruefen(Bearbeitungsbefehl::Einheiten_loeschen,
                          {[this] { return Passwort_abfragen(); }, Aktuelles_Gebiet(sitzung_)});
    if (v.Abgelehnt == Pruefschritt::Passwort)
        return;
    if (v.Abgelehnt == Pruefschritt::Gebiet) {
        meldungsdienst().zeigen(*v.Meldung);
        return;
    }
    if (v.Abgelehnt == Pruefschritt::Gebietsart) {
        meldungsdienst().zeigen(*v.Meldung);
    } else {
        std::vector<int> zeilen;
        for (const QModelIndex& i : einheitenliste_->selectionModel()->selectedIndexes())
            zeilen.push_back(i.row());
        std::ranges::sort(zeilen);
        std::vector<TAusgabetextobject> gewaehlt;
        for (const int z : zeilen)
            if (z >= 0 && z < static_cast<int>(sitzung_.Objekte().size()))
                gewaehlt.push_back(sitzung_.Objekte()[static_cast<std::size_t>(z)]);
        // The area step above made sure there is an area. Deleting cannot be undone:
        // "Nein" is the answer that Return gives.
        const QString frage =
            Loeschfrage(*sitzung_.Aktuelles_Gebiet(), gewaehlt, sitzung_.Saetze_in_Datei());
        if (meldungsdienst().fragen(frage, false, Antwort::Nein) == Antwort::Ja) {
            Ausfuehren([&] { return sitzung_.Einheiten_loeschen(zeilen).Meldungen; });
            Nach_Gebietswechsel(true);
            return;
        }
    }
    // Whatever was decided, the area is loaded anew as by a selection in the area box.
    Ausfuehren([this] { return sitzung_.Gebiet_waehlen(sitzung_.Gebietsindex()); });
    Nach_Gebietswechsel(true);
}

void TMyWindow::Gebiet_einfuegen() {
    if (!Befehl_vorpruefen(Bearbeitungsbefehl::Gebiet_einfuegen,
                           {[this] { return Passwort_abfragen(); }, {}})
             .Weiter())
        return;
    Bearbeitung b;
    Ausfuehren([&] {
        b = Gebiet_neu_Dialog().Zeigen(sitzung_);
        return b.Neu_geladen ? b.Meldungen : std::vector<Meldung>{};
    });
    if (b.Neu_geladen)
        Nach_Gebietswechsel(true);
}

void TMyWindow::Gebiet_loeschen() {
    // The dialog chooses the area.
    if (!Befehl_vorpruefen(
             Bearbeitungsbefehl::Gebiet_loeschen,
             {[this] { return Passwort_abfragen(); },
              [] { return std::expected<Sondergebiet, Meldung>(Sondergebiet::Keins); }})
             .Weiter())
        return;
    Bearbeitung b;
    Ausfuehren([&] {
        b = Gebiet_loeschen_Dialog().Zeigen(sitzung_);
        return b.Meldungen;
    });
    if (b.Neu_geladen)
        Nach_Gebietswechsel(true);
}

} // namespace talvero
