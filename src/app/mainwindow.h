#pragma once

#include "app/area_dialog.h"
#include "app/calendar_dialog.h"
#include "app/charmap_dialog.h"
#include "app/clothing_dialog.h"
#include "app/constants_dialog.h"
#include "app/countries_dialog.h"
#include "app/dialling_dialog.h"
#include "app/dialogs.h"
#include "app/elements_dialog.h"
#include "app/factor_dialog.h"
#include "app/figure_dialog.h"
#include "app/flags.h"
#include "app/help_window.h"
#include "app/misc_dialog.h"
#include "app/molar_mass_dialog.h"
#include "app/nutrition_dialog.h"
#include "app/own_unit_dialog.h"
#include "app/password_dialog.h"
#include "app/prefixes_dialog.h"
#include "app/search_dialog.h"
#include "app/show_units_dialog.h"
#include "app/solid_dialog.h"
#include "app/spelling_dialog.h"
#include "app/substances_dialog.h"
#include "session/sitzung.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace talvero {

class Einheitenliste;
class Einheitenmodell;
class Infopanel;
class Ueberschrift;
struct Befehle;

// The main window. The program state lives in the session; the handlers read widgets,
// call the session and the core and write widgets; drawing, the panel, the headline,
// the menus and the flags live in helpers of their own.
class TMyWindow : public QMainWindow {
    Q_OBJECT
public:
    // Window creation: defaults, empty lists, the list font scaled to the screen.
    explicit TMyWindow(QWidget* parent = nullptr);
    ~TMyWindow() override;

    // The start-up sequence: fills the window; runs once, before the window is first
    // shown (or when it is shown). Its messages are shown once the window stands.
    void Starten();
    // Loads the area selected in the area box.
    void Gebiet_wechseln();
    // Computes the results of the current area.
    void Umrechnen();

    // Commands.
    void Nach_Alphabet_sortieren();
    void Nach_Land_sortieren();
    void Nach_Groesse_sortieren();
    void Festkomma_anzeigen();
    void Wissenschaftlich_anzeigen();
    void Automatisches_Rechnen_umschalten();
    void Ergebnis_kopieren();
    void Wert_einfuegen();
    void Einheit_gewaehlt();
    void Infotext_zeigen();
    void Einheiteninfo_zeigen();
    void Gebietsinfo_zeigen();
    void Ueber_Talvero_zeigen();
    void Kalender_zeigen();
    void Molmasse_zeigen();
    void Flaechen_zeigen();
    void Koerper_zeigen();
    void Stoffdaten_zeigen();
    void Elemente_zeigen();
    void Diverse_Daten_zeigen();
    void Naehrwerte_zeigen();
    void Vorwahlen_zeigen();
    void Vorsatzzeichen_zeigen();
    void Konstanten_zeigen();
    void Zeichentabellen_zeigen();
    void Buchstabiertafel_zeigen();
    void Konfektion_zeigen();
    // Editing the unit database, each guarded by the editing password.
    void Eigene_Einheit_einfuegen();
    void Faktor_aendern();
    void Einheiten_Loeschen();
    void Gebiet_einfuegen();
    void Gebiet_loeschen();
    // Takes the rates of a chosen rates file into "Währungen", after the password.
    void Wechselkurse_aktualisieren();
    void Hilfe_zeigen();

    // Hiding units and countries, and showing them for a moment.
    void Einheiten_ausblenden();
    void Einblendedialog_zeigen();
    void Laenderdialog_zeigen();
    void Einheiten_kurz_zeigen();
    void Laender_kurz_zeigen();
    void Kurz_zeigen_beenden();

    // The unit search, and its jump to a hit: true when the hit's area is loaded and
    // the hit made current.
    void Suchdialog_zeigen();
    bool Zur_Einheit_springen(const TSuchobjekt& treffer);

    // The state, for the dialogs and for tests.
    Sitzung& sitzung() { return sitzung_; }
    const Sitzung& sitzung() const { return sitzung_; }
    int Aktuelle_Zeile() const;
    void Zeile_waehlen(int row);
    double Aufloesungsfaktor() const { return aufloesungsfaktor_; }
    Ueberschrift& ueberschrift() const { return *ueberschrift_; }
    const Befehle& befehle() const { return *befehle_; }
    // The choice of a rates file: the file dialog unless a test puts its own choice in
    // place; an empty name means the choice was cancelled.
    using Dateiwahl = std::function<QString()>;
    void Kursdateiwahl_setzen(Dateiwahl wahl) { kursdateiwahl_ = std::move(wahl); }

    // Dialogs, created when first used; they behave as if they existed from the start.
    TKalenderDlg& Kalenderdialog() { return Dialog(kalenderdialog_); }
    TueberBox& Ueberdialog() { return Dialog(ueberdialog_); }
    TMolmasseDlg& Molmassedialog() { return Dialog(molmassedialog_); }
    TFlaechen_Berechnung_Dlg& Flaechendialog() { return Dialog(flaechendialog_); }
    TKoerper_Berechnung_DlgN& Koerperdialog() { return Dialog(koerperdialog_); }
    TStoffdatenDlg& Stoffdatendialog() { return Dialog(stoffdatendialog_); }
    TElementeDlg& Elementedialog() { return Dialog(elementedialog_); }
    TDivDatenDlg& Diverse_Daten_Dialog() { return Dialog(diverse_daten_dialog_); }
    TNaehrwertDlg& Naehrwertdialog() { return Dialog(naehrwertdialog_); }
    TAuslandsvorwahlDlg& Vorwahldialog() { return Dialog(vorwahldialog_); }
    TVorsatzzeichen& Vorsatzdialog() { return Dialog(vorsatzdialog_); }
    TPhysKonstDlg& Konstantendialog() { return Dialog(konstantendialog_); }
    TANSIASCII_TabelleDlg& Zeichentabellendialog() { return Dialog(zeichentabellendialog_); }
    TBuchstabiertafelDlg& Buchstabiertafeldialog() { return Dialog(buchstabiertafeldialog_); }
    TKonfektionDlg& Konfektionsdialog() { return Dialog(konfektionsdialog_); }
    // The editing password query; every guarded command runs it first.
    TPasswordDlg& Passwortdialog() { return Dialog(passwortdialog_); }
    TPasswortErzeugungDlg& Passworterzeugungsdialog() { return Dialog(passworterzeugung_); }
    TDlg_eigene_einfuegen& Eigene_Einheit_Dialog() { return Dialog(eigene_einheit_); }
    TDlg_eigene_einfuegen_WZ& Eigene_Weltzeit_Dialog() { return Dialog(eigene_weltzeit_); }
    TFaktor_aendern& Faktordialog() { return Dialog(faktordialog_); }
    TFaktor_aendern_Weltzeit& Weltzeit_Faktordialog() { return Dialog(weltzeit_faktordialog_); }
    TGebietNeuDlg& Gebiet_neu_Dialog() { return Dialog(gebiet_neu_); }
    TGebietLoeschenDlg& Gebiet_loeschen_Dialog() { return Dialog(gebiet_loeschen_); }
    TDlg_Einheit_einblenden& Einblendedialog();
    TLand_neu_Dlg& Laenderdialog();
    TSuch_Dialog& Suchdialog();
    Hilfefenster& Hilfe() { return Dialog(hilfefenster_); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class D> D& Dialog(D*& gemacht) {
        if (!gemacht)
            gemacht = new D(this);
        return *gemacht;
    }

    void Oberflaeche_aufbauen();
    void Nach_dem_Start();
    void Gebiet_laden(Ladeart art, bool rechnen);
    void Rechnen(bool automatisch);
    void Automatisch_rechnen();
    // After a dialog that changes what is listed: compute again when automatic.
    void Nach_Dialog_rechnen();
    // The list was loaded anew without results: first row, panel, texts, status line.
    void Nach_Neuladen(int zeile);
    // The editing password, asked before a hidden unit is shown again.
    bool Passwort_abfragen();
    void Befehle_verbinden();
    void Fensterplatz_setzen(const Einstellungen& e);
    void Einstellungen_schreiben();
    void Sortieren(const QString& neu);
    void Sortiermarken_setzen();
    void Anzeige_setzen(bool wissenschaftlich);
    void Anzeigemarken_setzen();
    void Ausblendknoepfe_setzen();
    void Meldungen_zeigen(const std::vector<Meldung>& meldungen);
    // The widgets after the session loaded the current area, as after a selection in
    // the area box; the messages of the load first.
    void Gebiet_zeigen(const std::vector<Meldung>& meldungen, bool rechnen = true);
    void Gebietsauswahl_fuellen();
    // The list after a factor changed in place: the row kept, no results shown.
    void Faktor_zeigen(int zeile);
    QString Kursdatei_waehlen();
    const TAusgabetextobject* Aktueller_Eintrag() const;

    // The list rows, the panel, the name and flag below the list, the headline and the
    // status line after a change of the unit list.
    void Liste_zeigen(int zeile);
    void Werte_in_Info_Feld();
    void Text_Flagge_unterhalb_Liste();
    void Text_Flagge_oberhalb_Liste_erzeugen();
    void Text_Ausblendungen();

    Sitzung sitzung_;
    double aufloesungsfaktor_ = 1.02;
    bool gestartet_ = false;
    // Messages held back until the window is on the screen.
    std::optional<std::vector<Meldung>> zurueckgehalten_;
    bool fuellt_ = false; // the list is being refilled: no click handling
    Flaggenspeicher flaggen_;

    QComboBox* gebietsauswahl_ = nullptr;
    Einheitenliste* einheitenliste_ = nullptr;
    Einheitenmodell* modell_ = nullptr;
    Infopanel* infopanel_ = nullptr;
    Ueberschrift* ueberschrift_ = nullptr;
    QLineEdit* wertfeld_ = nullptr;
    QPushButton* rechentaste_ = nullptr;
    QLabel* wertbeschriftung_ = nullptr;
    QLabel* gewaehlte_einheit_ = nullptr;
    QLabel* flagge_ = nullptr;
    QLabel* einheitenstatus_ = nullptr;
    QLabel* laenderstatus_ = nullptr;
    QToolButton* einheiten_kurz_zeigen_ = nullptr;
    QToolButton* einheiten_kurz_zeigen_aus_ = nullptr;
    QToolButton* laender_kurz_zeigen_ = nullptr;
    QToolButton* laender_kurz_zeigen_aus_ = nullptr;
    std::unique_ptr<Befehle> befehle_;
    Dateiwahl kursdateiwahl_;
    // Dialogs, owned through Qt's parent once made.
    TKalenderDlg* kalenderdialog_ = nullptr;
    TueberBox* ueberdialog_ = nullptr;
    TMolmasseDlg* molmassedialog_ = nullptr;
    TFlaechen_Berechnung_Dlg* flaechendialog_ = nullptr;
    TKoerper_Berechnung_DlgN* koerperdialog_ = nullptr;
    TStoffdatenDlg* stoffdatendialog_ = nullptr;
    TElementeDlg* elementedialog_ = nullptr;
    TDivDatenDlg* diverse_daten_dialog_ = nullptr;
    TNaehrwertDlg* naehrwertdialog_ = nullptr;
    TAuslandsvorwahlDlg* vorwahldialog_ = nullptr;
    TVorsatzzeichen* vorsatzdialog_ = nullptr;
    TPhysKonstDlg* konstantendialog_ = nullptr;
    TANSIASCII_TabelleDlg* zeichentabellendialog_ = nullptr;
    TBuchstabiertafelDlg* buchstabiertafeldialog_ = nullptr;
    TKonfektionDlg* konfektionsdialog_ = nullptr;
    TPasswordDlg* passwortdialog_ = nullptr;
    TPasswortErzeugungDlg* passworterzeugung_ = nullptr;
    TDlg_eigene_einfuegen* eigene_einheit_ = nullptr;
    TDlg_eigene_einfuegen_WZ* eigene_weltzeit_ = nullptr;
    TFaktor_aendern* faktordialog_ = nullptr;
    TFaktor_aendern_Weltzeit* weltzeit_faktordialog_ = nullptr;
    TGebietNeuDlg* gebiet_neu_ = nullptr;
    TGebietLoeschenDlg* gebiet_loeschen_ = nullptr;
    TDlg_Einheit_einblenden* einblendedialog_ = nullptr;
    TLand_neu_Dlg* laenderdialog_ = nullptr;
    TSuch_Dialog* suchdialog_ = nullptr;
    Hilfefenster* hilfefenster_ = nullptr;
};

} // namespace talvero
