#include "app/commands.h"
#include "app/headline.h"
#include "app/mainwindow.h"
#include "app/messages.h"
#include "app/unitlist.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>

namespace talvero {

TDlg_Einheit_einblenden& TMyWindow::Einblendedialog() {
    if (!einblendedialog_) {
        einblendedialog_ = new TDlg_Einheit_einblenden(sitzung_, this);
        connect(einblendedialog_, &TDlg_Einheit_einblenden::Neu_geladen, this, [this](bool alle) {
            Nach_Neuladen(0);
            if (alle)
                einheitenliste_->setFocus();
        });
    }
    return *einblendedialog_;
}

TLand_neu_Dlg& TMyWindow::Laenderdialog() {
    if (!laenderdialog_) {
        laenderdialog_ = new TLand_neu_Dlg(sitzung_, this);
        connect(laenderdialog_, &TLand_neu_Dlg::Uebernommen, this, [this](bool neu_geladen) {
            if (neu_geladen)
                Nach_Neuladen(0);
            else
                Text_Ausblendungen();
        });
    }
    return *laenderdialog_;
}

void TMyWindow::Nach_Neuladen(int zeile) {
    befehle_->ergebnis_kopieren->setEnabled(false);
    ueberschrift_->Text_Flagge_oberhalb_Liste_Loeschen();
    Liste_zeigen(zeile);
    Werte_in_Info_Feld();
    Text_Flagge_unterhalb_Liste();
    Text_Ausblendungen();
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
    const Ausblendergebnis r = sitzung_.Einheiten_ausblenden(std::move(zeilen));
    if (!r.Ausgefuehrt)
        return;
    Meldungen_zeigen(r.Meldungen);
    Nach_Neuladen(r.Zeile);
    // One unit leaves the list in place: the results are computed again.
    if (!r.Neu_geladen)
        Nach_Dialog_rechnen();
}

void TMyWindow::Einblendedialog_zeigen() {
    Einblendedialog().exec();
    Nach_Dialog_rechnen();
}

void TMyWindow::Laenderdialog_zeigen() {
    Laenderdialog().exec();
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
