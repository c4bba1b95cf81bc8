// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/area_dialog.h"
#include "app/calendar_dialog.h"
#include "app/charmap_dialog.h"
#include "app/clothing_dialog.h"
#include "app/commands.h"
#include "app/constants_dialog.h"
#include "app/dialling_dialog.h"
#include "app/dialogs.h"
#include "app/elements_dialog.h"
#include "app/factor_dialog.h"
#include "app/figure_dialog.h"
#include "app/help_window.h"
#include "app/mainwindow.h"
#include "app/misc_dialog.h"
#include "app/molar_mass_dialog.h"
#include "app/nutrition_dialog.h"
#include "app/own_unit_dialog.h"
#include "app/password_dialog.h"
#include "app/placement.h"
#include "app/prefixes_dialog.h"
#include "app/solid_dialog.h"
#include "app/spelling_dialog.h"
#include "app/substances_dialog.h"

#include <QAction>

namespace talvero {
namespace {

// Modal dialogs block the window; the others stay open beside it and come to the
// front when they are open already.
enum class Zeigeart { Modal, Nebenher };

// One dialog of the menus: the menu entry (and its tool button, if any), how the
// dialog is shown and where it comes from.
struct Dialogeintrag {
    QAction* Befehle::*eintrag;
    Zeigeart art;
    QDialog& (*dialog)(TMyWindow&);
};

template <class D> QDialog& Fabrik(TMyWindow& w) {
    return w.Dialog<D>();
}

// Adding a dialog of the menus: its files, its action in commands.cpp and a row here.
constexpr Dialogeintrag Dialogtabelle[] = {
    {&Befehle::ueber, Zeigeart::Modal, &Fabrik<TueberBox>},
    {&Befehle::kalender, Zeigeart::Modal, &Fabrik<TKalenderDlg>},
    {&Befehle::molmasse, Zeigeart::Modal, &Fabrik<TMolmasseDlg>},
    {&Befehle::flaechen, Zeigeart::Modal, &Fabrik<TFlaechen_Berechnung_Dlg>},
    {&Befehle::koerper, Zeigeart::Modal, &Fabrik<TKoerper_Berechnung_DlgN>},
    {&Befehle::stoffdaten, Zeigeart::Modal, &Fabrik<TStoffdatenDlg>},
    {&Befehle::elemente, Zeigeart::Modal, &Fabrik<TElementeDlg>},
    {&Befehle::diverse_daten, Zeigeart::Modal, &Fabrik<TDivDatenDlg>},
    {&Befehle::naehrwerte, Zeigeart::Modal, &Fabrik<TNaehrwertDlg>},
    {&Befehle::vorwahlen, Zeigeart::Modal, &Fabrik<TAuslandsvorwahlDlg>},
    {&Befehle::vorsatzzeichen, Zeigeart::Nebenher, &Fabrik<TVorsatzzeichen>},
    {&Befehle::konstanten, Zeigeart::Modal, &Fabrik<TPhysKonstDlg>},
    {&Befehle::zeichentabellen, Zeigeart::Nebenher, &Fabrik<TANSIASCII_TabelleDlg>},
    {&Befehle::buchstabiertafel, Zeigeart::Nebenher, &Fabrik<TBuchstabiertafelDlg>},
    {&Befehle::konfektion, Zeigeart::Modal, &Fabrik<TKonfektionDlg>},
};

} // namespace

void TMyWindow::Dialogbefehle_verbinden() {
    for (const Dialogeintrag& d : Dialogtabelle)
        connect((*befehle_).*d.eintrag, &QAction::triggered, this, [this, d] {
            QDialog& dialog = d.dialog(*this);
            if (d.art == Zeigeart::Modal) {
                dialog.exec();
                return;
            }
            Neben_Fenster_stellen(&dialog, this);
            dialog.show();
            dialog.raise();
            dialog.activateWindow();
        });
}

TKalenderDlg& TMyWindow::Kalenderdialog() {
    return Dialog<TKalenderDlg>();
}
TueberBox& TMyWindow::Ueberdialog() {
    return Dialog<TueberBox>();
}
TMolmasseDlg& TMyWindow::Molmassedialog() {
    return Dialog<TMolmasseDlg>();
}
TFlaechen_Berechnung_Dlg& TMyWindow::Flaechendialog() {
    return Dialog<TFlaechen_Berechnung_Dlg>();
}
TKoerper_Berechnung_DlgN& TMyWindow::Koerperdialog() {
    return Dialog<TKoerper_Berechnung_DlgN>();
}
TStoffdatenDlg& TMyWindow::Stoffdatendialog() {
    return Dialog<TStoffdatenDlg>();
}
TElementeDlg& TMyWindow::Elementedialog() {
    return Dialog<TElementeDlg>();
}
TDivDatenDlg& TMyWindow::Diverse_Daten_Dialog() {
    return Dialog<TDivDatenDlg>();
}
TNaehrwertDlg& TMyWindow::Naehrwertdialog() {
    return Dialog<TNaehrwertDlg>();
}
TAuslandsvorwahlDlg& TMyWindow::Vorwahldialog() {
    return Dialog<TAuslandsvorwahlDlg>();
}
TVorsatzzeichen& TMyWindow::Vorsatzdialog() {
    return Dialog<TVorsatzzeichen>();
}
TPhysKonstDlg& TMyWindow::Konstantendialog() {
    return Dialog<TPhysKonstDlg>();
}
TANSIASCII_TabelleDlg& TMyWindow::Zeichentabellendialog() {
    return Dialog<TANSIASCII_TabelleDlg>();
}
TBuchstabiertafelDlg& TMyWindow::Buchstabiertafeldialog() {
    return Dialog<TBuchstabiertafelDlg>();
}
TKonfektionDlg& TMyWindow::Konfektionsdialog() {
    return Dialog<TKonfektionDlg>();
}
TPasswordDlg& TMyWindow::Passwortdialog() {
    return Dialog<TPasswordDlg>();
}
TPasswortErzeugungDlg& TMyWindow::Passworterzeugungsdialog() {
    return Dialog<TPasswortErzeugungDlg>();
}
TDlg_eigene_einfuegen& TMyWindow::Eigene_Einheit_Dialog() {
    return Dialog<TDlg_eigene_einfuegen>();
}
TDlg_eigene_einfuegen_WZ& TMyWindow::Eigene_Weltzeit_Dialog() {
    return Dialog<TDlg_eigene_einfuegen_WZ>();
}
TFaktor_aendern& TMyWindow::Faktordialog() {
    return Dialog<TFaktor_aendern>();
}
TFaktor_aendern_Weltzeit& TMyWindow::Weltzeit_Faktordialog() {
    return Dialog<TFaktor_aendern_Weltzeit>();
}
TGebietNeuDlg& TMyWindow::Gebiet_neu_Dialog() {
    return Dialog<TGebietNeuDlg>();
}
TGebietLoeschenDlg& TMyWindow::Gebiet_loeschen_Dialog() {
    return Dialog<TGebietLoeschenDlg>();
}
void TMyWindow::Dialoghilfe_einrichten(QDialog* dialog) {
    Hilfetaste_setzen(dialog, [this]() -> Hilfefenster& { return Hilfe(); });
}

Hilfefenster& TMyWindow::Hilfe() {
    if (!hilfefenster_)
        hilfefenster_ = new Hilfefenster(this);
    return *hilfefenster_;
}

} // namespace talvero
