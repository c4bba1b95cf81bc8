// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"
#include "app/messages.h"
#include "app/password_dialog.h"
#include "app/search_dialog.h"
#include "app/unitlist.h"

namespace talvero {

TSuch_Dialog& TMyWindow::Suchdialog() {
    if (!suchdialog_) {
        suchdialog_ = new TSuch_Dialog(
            sitzung_, [this](const TSuchobjekt& t) { return Zur_Einheit_springen(t); }, this);
        Dialoghilfe_einrichten(suchdialog_);
    }
    return *suchdialog_;
}

void TMyWindow::Suchdialog_zeigen() {
    Suchdialog().exec();
    Nach_Dialog_rechnen();
}

bool TMyWindow::Zur_Einheit_springen(const TSuchobjekt& treffer) {
    const int index = treffer.SuchGebietsnummer - 1;
    if (index < 0 || index >= static_cast<int>(sitzung_.Gruppeninfos().size()))
        return false;

    // A unit marked hidden in its line or hidden by its area's hidden list is shown
    // again when the user agrees; changing the line needs the editing password.
    const bool zeile_versteckt = !treffer.NichtAusgeblendet;
    const bool versteckt = zeile_versteckt || sitzung_.In_Versteckliste(treffer);
    bool einheit_ja = true;
    if (versteckt) {
        einheit_ja = meldungsdienst().fragen(
                         QStringLiteral("Die Einheit, zu der gesprungen werden soll, ist von der "
                                        "Anzeige ausgeblendet. Soll sie eingeblendet werden?"),
                         false) == Antwort::Ja;
        if (einheit_ja && zeile_versteckt && !Passwort_abfragen())
            return false;
    }
    bool land_ja = true;
    if (const auto land = sitzung_.Verstecktes_Land(treffer.Land_Name)) {
        land_ja = meldungsdienst().fragen(
                      QStringLiteral("Die Einheit, zu der gesprungen werden soll, ist aus einem "
                                     "Land, das von der Anzeige ausgeblendet ist. Soll das Land "
                                     "eingeblendet werden?"),
                      false) == Antwort::Ja;
        if (land_ja)
            sitzung_.Land_einblenden(*land);
    }
    if (!einheit_ja || !land_ja)
        return false;
    if (versteckt) {
        if (const auto r = sitzung_.Treffer_einblenden(treffer); !r) {
            meldungsdienst().zeigen({Meldungsart::Fehler, r.error(), Eingabefeld::Keines});
            return false;
        }
    }

    Ausfuehren([&] { return sitzung_.Gebiet_waehlen(index); });
    Nach_Gebietswechsel(false);
    sitzung_.Zeile_waehlen(sitzung_.Zeile_von(treffer));
    Auffrischen();
    if (Aktuelle_Zeile() >= 0)
        einheitenliste_->selectionModel()->select(einheitenliste_->currentIndex(),
                                                  QItemSelectionModel::Select);
    return true;
}

bool TMyWindow::Passwort_abfragen() {
    return Passwortdialog().PasswortAbfrage_jn();
}

} // namespace talvero
