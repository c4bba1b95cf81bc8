// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/countries_dialog.h"
#include "app/mainwindow.h"
#include "app/messages.h"
#include "app/show_units_dialog.h"
#include "app/unitlist.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>

namespace talvero {

TDlg_Einheit_einblenden& TMyWindow::Einblendedialog() {
    if (!einblendedialog_) {
        einblendedialog_ = new TDlg_Einheit_einblenden(sitzung_, this);
        Dialoghilfe_einrichten(einblendedialog_);
        // The dialog has shown the messages of the load: now the window shows the list.
        connect(einblendedialog_, &TDlg_Einheit_einblenden::Neu_geladen, this, [this](bool alle) {
            Auffrischen();
            if (alle)
                einheitenliste_->setFocus();
        });
    }
    return *einblendedialog_;
}

TLand_neu_Dlg& TMyWindow::Laenderdialog() {
    if (!laenderdialog_) {
        laenderdialog_ = new TLand_neu_Dlg(sitzung_, this);
        Dialoghilfe_einrichten(laenderdialog_);
        connect(laenderdialog_, &TLand_neu_Dlg::Uebernommen, this, &TMyWindow::Auffrischen);
    }
    return *laenderdialog_;
}

void TMyWindow::Nach_Dialog_rechnen() {
    if (sitzung_.Rechnet_nach_Auswahl(wertfeld_->text()))
        Automatisch_rechnen();
}

void TMyWindow::Einheiten_ausblenden() {
    std::vector<int> zeilen;
    for (const QModelIndex& i : einheitenliste_->selectionModel()->selectedRows())
        zeilen.push_back(i.row());
    // The first row counts as marked while it is the current one.
    if (Aktuelle_Zeile() == 0 && std::ranges::find(zeilen, 0) == zeilen.end())
        zeilen.push_back(0);
    Ausblendergebnis r;
    Ausfuehren([&] {
        r = sitzung_.Einheiten_ausblenden(std::move(zeilen));
        return r.Meldungen;
    });
    if (!r.Ausgefuehrt)
        return;
    // One unit leaves the list in place: the results are computed again.
    if (!r.Neu_geladen)
        Nach_Dialog_rechnen();
}

void TMyWindow::Einblendedialog_zeigen() {
    Ausfuehren([this] {
        Einblendedialog().exec();
        return std::vector<Meldung>{};
    });
    Nach_Dialog_rechnen();
}

void TMyWindow::Laenderdialog_zeigen() {
    Ausfuehren([this] {
        Laenderdialog().exec();
        return std::vector<Meldung>{};
    });
    Nach_Dialog_rechnen();
}

void TMyWindow::Einheiten_kurz_zeigen() {
    Gebiet_laden(Ladeart::Ausgeblendete_Einheiten_zeigen, true);
}

void TMyWindow::Laender_kurz_zeigen() {
    Gebiet_laden(Ladeart::Alle_Laender_zeigen, true);
}

void TMyWindow::Kurz_zeigen_beenden() {
    Gebiet_laden(Ladeart::Normal, true);
}

} // namespace talvero
