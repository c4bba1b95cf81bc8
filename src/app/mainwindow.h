// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/flags.h"
#include "session/sitzung.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

class QComboBox;
class QDateEdit;
class QDialog;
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
class Hilfefenster;
class TANSIASCII_TabelleDlg;
class TAuslandsvorwahlDlg;
class TBuchstabiertafelDlg;
class TDivDatenDlg;
class TDlg_Einheit_einblenden;
class TDlg_eigene_einfuegen;
class TDlg_eigene_einfuegen_WZ;
class TElementeDlg;
class TFaktor_aendern;
class TFaktor_aendern_Weltzeit;
class TFlaechen_Berechnung_Dlg;
class TGebietLoeschenDlg;
class TGebietNeuDlg;
class TKalenderDlg;
class TKoerper_Berechnung_DlgN;
class TKonfektionDlg;
class TLand_neu_Dlg;
class TMolmasseDlg;
class TNaehrwertDlg;
class TPasswordDlg;
class TPasswortErzeugungDlg;
class TPhysKonstDlg;
class TStoffdatenDlg;
class TSuch_Dialog;
class TVorsatzzeichen;
class TueberBox;

// The main window. The program state lives in the session; the handlers read widgets
// and call the session and the core, and one refresh, following the session's change
// signal, writes the widgets; drawing, the panel, the headline, the menus, the flags
// and the dialog table live in helpers of their own.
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
    // The date field changed: the session takes the date (or none) for the next
    // computation, which runs at once where automatic computing would run.
    void Datum_waehlen();
    // Shows the date field in "Währungen" and "Weltzeit" with the session's date of the
    // area.
    void Datumsfeld_einrichten();

    // Commands.
    void Nach_Alphabet_sortieren();
    void Nach_Land_sortieren();
    void Nach_Groesse_sortieren();
    void Festkomma_anzeigen();
    void Wissenschaftlich_anzeigen();
    void Automatisches_Rechnen_umschalten();
    void Ergebnis_kopieren();
    // The shown result with the unit's name ("1,609344 Kilometer").
    void Ergebnis_mit_Einheit_kopieren();
    // The whole computed list as tab-separated text with a heading row.
    void Liste_kopieren();
    // Writes the computed list into a file chosen in the file dialog.
    void Liste_exportieren();
    void Wert_einfuegen();
    void Einheit_gewaehlt();
    void Infotext_zeigen();
    void Einheiteninfo_zeigen();
    void Gebietsinfo_zeigen();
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
    // The choice of an export file and its form: the file dialog unless a test puts its
    // own choice in place; nullopt means the choice was cancelled.
    struct Exportziel {
        QString Datei;
        Listenformat Format;
    };
    using Exportwahl = std::function<std::optional<Exportziel>()>;
    void Exportwahl_setzen(Exportwahl wahl) { exportwahl_ = std::move(wahl); }

    // Dialogs, created when first used; they behave as if they existed from the start.
    // The dialogs of the menus and their commands stand in one table (dialog_table.cpp).
    template <class D> D& Dialog() {
        QDialog*& gemacht = dialoge_[std::type_index(typeid(D))];
        if (!gemacht) {
            gemacht = new D(this);
            Dialoghilfe_einrichten(gemacht);
        }
        return static_cast<D&>(*gemacht);
    }
    TKalenderDlg& Kalenderdialog();
    TueberBox& Ueberdialog();
    TMolmasseDlg& Molmassedialog();
    TFlaechen_Berechnung_Dlg& Flaechendialog();
    TKoerper_Berechnung_DlgN& Koerperdialog();
    TStoffdatenDlg& Stoffdatendialog();
    TElementeDlg& Elementedialog();
    TDivDatenDlg& Diverse_Daten_Dialog();
    TNaehrwertDlg& Naehrwertdialog();
    TAuslandsvorwahlDlg& Vorwahldialog();
    TVorsatzzeichen& Vorsatzdialog();
    TPhysKonstDlg& Konstantendialog();
    TANSIASCII_TabelleDlg& Zeichentabellendialog();
    TBuchstabiertafelDlg& Buchstabiertafeldialog();
    TKonfektionDlg& Konfektionsdialog();
    // The editing password query; every guarded command runs it first.
    TPasswordDlg& Passwortdialog();
    TPasswortErzeugungDlg& Passworterzeugungsdialog();
    TDlg_eigene_einfuegen& Eigene_Einheit_Dialog();
    TDlg_eigene_einfuegen_WZ& Eigene_Weltzeit_Dialog();
    TFaktor_aendern& Faktordialog();
    TFaktor_aendern_Weltzeit& Weltzeit_Faktordialog();
    TGebietNeuDlg& Gebiet_neu_Dialog();
    TGebietLoeschenDlg& Gebiet_loeschen_Dialog();
    TDlg_Einheit_einblenden& Einblendedialog();
    TLand_neu_Dlg& Laenderdialog();
    TSuch_Dialog& Suchdialog();
    Hilfefenster& Hilfe();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // F1 in a dialog opens its help page.
    void Dialoghilfe_einrichten(QDialog* dialog);
    // Holds the refresh back for as long as it lives.
    class Aufschub {
    public:
        explicit Aufschub(TMyWindow& w) : w_(w) { ++w_.aufschub_; }
        ~Aufschub() { --w_.aufschub_; }
        Aufschub(const Aufschub&) = delete;
        Aufschub& operator=(const Aufschub&) = delete;

    private:
        TMyWindow& w_;
    };

    void Oberflaeche_aufbauen();
    void Befehle_verbinden();
    // The menu entries and tool buttons that show a dialog of the dialog table.
    void Dialogbefehle_verbinden();
    void Nach_dem_Start();

    // The one refresh: the widgets that show what the session's change touched. While
    // a handler calls the session the changes wait (Aufschub), so that the handler's
    // messages come first; Auffrischen() then shows what is waiting.
    void Sitzung_geaendert(Aenderungen was);
    void Auffrischen();
    // Runs a call of the session with the refresh held back, shows its messages and
    // then refreshes.
    void Ausfuehren(const std::function<std::vector<Meldung>()>& schritt);

    void Gebiet_laden(Ladeart art, bool rechnen);
    // After a new area or a new list: computes when automatic (if `rechnen`) and puts
    // the focus into the list.
    void Nach_Gebietswechsel(bool rechnen);
    void Rechnen(bool automatisch);
    void Automatisch_rechnen();
    // After a dialog that changes what is listed: compute again when automatic.
    void Nach_Dialog_rechnen();
    // The editing password, asked before every guarded command.
    bool Passwort_abfragen();
    void Fensterplatz_setzen(const Einstellungen& e);
    void Einstellungen_schreiben();
    void Sortieren(const QString& neu);
    void Sortiermarken_setzen();
    void Anzeigemarken_setzen();
    void Ausblendknoepfe_setzen();
    void Meldungen_zeigen(const std::vector<Meldung>& meldungen);
    void Gebietsauswahl_fuellen();
    QString Kursdatei_waehlen();
    std::optional<Exportziel> Exportdatei_waehlen();
    const TAusgabetextobject* Aktueller_Eintrag() const;

    // Parts of the refresh: the list rows, the panel, the name and flag below the list,
    // the headline and the status line.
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
    int aufschub_ = 0;    // handlers that hold the refresh back
    Aenderungen offen_;   // changes not yet shown
    Flaggenspeicher flaggen_;

    QComboBox* gebietsauswahl_ = nullptr;
    Einheitenliste* einheitenliste_ = nullptr;
    Einheitenmodell* modell_ = nullptr;
    Infopanel* infopanel_ = nullptr;
    Ueberschrift* ueberschrift_ = nullptr;
    QLineEdit* wertfeld_ = nullptr;
    QPushButton* rechentaste_ = nullptr;
    // "Währungen" and "Weltzeit" at a date; its lowest date stands for none.
    QLabel* datumbeschriftung_ = nullptr;
    QDateEdit* datumfeld_ = nullptr;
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
    Exportwahl exportwahl_;
    // Dialogs, owned through Qt's parent once made.
    std::unordered_map<std::type_index, QDialog*> dialoge_;
    TDlg_Einheit_einblenden* einblendedialog_ = nullptr;
    TLand_neu_Dlg* laenderdialog_ = nullptr;
    TSuch_Dialog* suchdialog_ = nullptr;
    Hilfefenster* hilfefenster_ = nullptr;
};

} // namespace talvero
