// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/areas.h"
#include "common/message.h"
#include "convert/conversion.h"
#include "convert/export.h"
#include "database/countries.h"
#include "database/hiding.h"
#include "database/records.h"
#include "database/settings.h"
#include "editing/areas.h"
#include "editing/units.h"
#include "search/filecache.h"
#include "search/search.h"

#include <QDateTime>
#include <QFlags>
#include <QObject>
#include <expected>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace talvero {

// The conversion engine as the session calls it: one request, one result.
using Umrechner = std::function<Umrechnungsergebnis(const Umrechnungsauftrag&)>;

// What changing the order did, so that the window can place the cursor.
struct Sortierergebnis {
    bool Ausgefuehrt = false;     // false: the order does nothing in this area
    bool Mit_Ergebnissen = false; // the results were kept
    // The row of the unit that was current before, when the results were kept.
    std::optional<int> Zeile;
    // Messages of loading the area anew (without results).
    std::vector<Meldung> Meldungen;
};

// How an area is loaded: as usual, or with the hidden units or the hidden countries
// shown for a moment (until the next load).
enum class Ladeart { Normal, Ausgeblendete_Einheiten_zeigen, Alle_Laender_zeigen };

// What hiding units did. One unit leaves the list in place; several load the area
// anew. Zeile is the row to make current afterwards.
struct Ausblendergebnis {
    bool Ausgefuehrt = false;
    bool Neu_geladen = false;
    int Zeile = 0;
    std::vector<Meldung> Meldungen;
};

// What an edit of the unit database did. Geaendert: the files were written and the
// session follows them. Eingabe_falsch: an entry was refused and nothing was written,
// so the dialog stays open with the focus on the entry the message names.
struct Bearbeitung {
    bool Geaendert = false;
    bool Eingabe_falsch = false;
    std::vector<Meldung> Meldungen;
    // The unit list was loaded anew (also after a refusal, when another program had
    // changed the file meanwhile).
    bool Neu_geladen = false;
};

// What a change of the session touched; the window refreshes exactly these parts.
enum class Aenderung : unsigned {
    Gebiete = 1u << 0,      // the area table (the entries of the area box)
    Gebiet = 1u << 1,       // the current area was loaded (the area box, the hiding commands)
    Liste = 1u << 2,        // the rows of the unit list were replaced, re-sorted or edited
    Auswahl = 1u << 3,      // the current row (Zeile())
    Verworfen = 1u << 4,    // results are no longer shown: headline cleared, copying off
    Ueberschrift = 1u << 5, // the headline is cleared (re-sorting without results)
    Ergebnisse = 1u << 6,   // results were computed: headline and copying
    Zaehlung = 1u << 7,     // the counts of units and countries and the hidden state
    Sortierung = 1u << 8,   // the order in force
    Anzeige = 1u << 9,      // scientific or fixed-point display
    Automatik = 1u << 10,   // automatic computing on or off
};
Q_DECLARE_FLAGS(Aenderungen, Aenderung)
Q_DECLARE_OPERATORS_FOR_FLAGS(Aenderungen)

// Everything a fresh start shows, that is all but computed results.
inline constexpr Aenderungen Alles_neu =
    Aenderungen(Aenderung::Gebiete) | Aenderung::Gebiet | Aenderung::Liste | Aenderung::Auswahl |
    Aenderung::Verworfen | Aenderung::Zaehlung | Aenderung::Sortierung | Aenderung::Anzeige |
    Aenderung::Automatik;

// The program state of one run, without widgets: the area table and texts, the
// current area and its loaded unit list, the user's settings, the hidden lists and
// the country lists. The window and the dialogs share it; operations return the
// messages to show, and every change is announced once it is done, with what it
// touched (a change of the unit list also just before it starts).
class Sitzung : public QObject {
    Q_OBJECT
public:
    explicit Sitzung(QObject* parent = nullptr);

    // The start of the program: settings, country file, seeding an empty data folder,
    // area table and texts, the saved area selected and loaded.
    std::vector<Meldung> Starten();

    // Called by Starten when the data folder has no password file, after the folder is
    // ready and before the area table is read; the window asks for a password there.
    void Passworterzeugung_setzen(std::function<void()> f) { passworterzeugung_ = std::move(f); }

    // Selects and loads area `index` (0-based); results are dropped.
    std::vector<Meldung> Gebiet_waehlen(int index, Ladeart art = Ladeart::Normal);
    // Loads the current area anew, keeping the current area and order; results are
    // dropped.
    std::vector<Meldung> Neu_laden();

    // Converts the typed value from the unit in `Quellzeile` into every unit; the
    // results are kept in the list when the conversion ran. A computation that starts
    // by itself (Automatisch) never overrules what is typed: a value that is not (yet)
    // usable gives no message, and a conversion that would rewrite the value is not
    // taken; the results stay as they are in both cases.
    Umrechnungsergebnis Rechnen(const QString& Eingabe, int Quellzeile,
                                std::optional<bool> Leichter_als_Wasser = std::nullopt,
                                bool Automatisch = false);

    // Changes the order ("Alphabet", "Land", "Groesse"). With results the list is
    // re-sorted in memory; without, it is loaded anew (the file order is the alphabet).
    Sortierergebnis Sortieren(const QString& neu, int aktuelleZeile);

    // Edits of the unit database, each one locked change of the data folder; the
    // password query comes before them. An own unit and a deletion load the area anew
    // (without results); a factor change changes the list entry in place and drops the
    // results; a new area is selected and loaded; after deleting an area the first one
    // is. The hidden lists follow inserted and deleted lines.
    Bearbeitung Eigene_Einheit_einfuegen(const Eigene_Einheit& e);
    Bearbeitung Eigene_Weltzeit_einfuegen(const Eigene_Weltzeiteinheit& e);
    Bearbeitung Faktor_aendern(int zeile, const QString& faktor);
    Bearbeitung Weltzeit_aendern(int zeile, const QString& minuten, const QString& sommerzeit);
    Bearbeitung Einheiten_loeschen(const std::vector<int>& zeilen);
    Bearbeitung Gebiet_einfuegen(const Neues_Gebiet& neu);
    Bearbeitung Gebiet_loeschen(int index);

    void Anzeige_setzen(bool wissenschaftlich);
    void Automatisch_setzen(bool an);

    // The current row of the unit list: every load sets it to the first row, a
    // computation to its source row, a re-sort to the row the unit moved to.
    int Zeile() const { return zeile_; }
    // A row chosen by the user (follows the list, announces nothing) or by the program
    // (a jump to a search hit: announced as Auswahl).
    void Zeile_setzen(int zeile) { zeile_ = zeile; }
    void Zeile_waehlen(int zeile);

    // The settings as they are written at the end of a run; the window adds its place.
    Einstellungen Einstellungen_zum_Speichern() const;
    // The settings as the settings file holds them as far as this run knows (read at
    // start, hidden lists as last written); nullopt when they could not be read. The end
    // of the run writes only what differs from it (Registry_schreiben with a basis).
    const std::optional<Einstellungen>& Gespeicherte_Einstellungen() const { return gespeichert_; }

    // Leaves the list empty at the end of the run.
    void Beenden();

    // Whether computing starts by itself: automatic computing on, a value typed and
    // the area allows it after a selection / while typing.
    bool Rechnet_nach_Auswahl(const QString& Eingabe) const;
    bool Rechnet_beim_Tippen(const QString& Eingabe) const;

    // Hiding units of the current area (only "Länge", "Fläche", "Volumen", "Masse") by
    // their rows; the results are dropped.
    Ausblendergebnis Einheiten_ausblenden(std::vector<int> zeilen);
    // The units of the current area hidden by its hidden list, read from its data file.
    std::expected<std::vector<Ausgeblendete_Einheit>, QString> Ausgeblendete_Einheiten() const;
    // Shows the units of these lines again and loads the area anew.
    std::vector<Meldung> Einheiten_einblenden(const std::vector<int>& positionen);
    // The country dialog's OK: the countries shown from now on. In the four areas the
    // list is loaded anew (Neu_geladen), without results.
    std::vector<Meldung> Laender_uebernehmen(const QStringList& angezeigt, bool& Neu_geladen);
    // Rebuilds the shown and hidden countries from the stored state.
    void Laenderlisten_erneuern();
    // Whether the current list shows hidden units or countries for a moment.
    Ladeart Ladezustand() const { return ladeart_; }
    // Hidden countries as the status line counts them: none while all are shown.
    int Ausgeblendete_Laender_Anzahl() const;

    // The unit search over every area's data file.
    Suchergebnis Suchen(const Suchauftrag& auftrag);
    // Reads every area's data file ahead of a search, so that the search itself only
    // has to see whether the files are unchanged.
    void Suche_vorbereiten();
    // Whether a hit is hidden by its area's hidden list.
    bool In_Versteckliste(const TSuchobjekt& treffer) const;
    // The index of the hit's country in the full country list when it is hidden.
    std::optional<int> Verstecktes_Land(const QString& Land_Name) const;
    // Shows the country of that index for good.
    void Land_einblenden(int index);
    // Makes a hidden hit visible: its hidden-list character, and field 1 of its line
    // when that is not "j".
    std::expected<void, QString> Treffer_einblenden(const TSuchobjekt& treffer);
    // The row of the loaded list that shows the hit; the first row if none does.
    int Zeile_von(const TSuchobjekt& treffer) const;

    // "Währungen" and "Weltzeit" at a date: an invalid date means the current rates and
    // the fixed offsets. Each kept for this run only, never stored; the next computation
    // in its area uses it.
    void Kursdatum_setzen(QDate datum) { kursdatum_ = datum; }
    QDate Kursdatum() const { return kursdatum_; }
    void Weltzeitdatum_setzen(QDate datum) { weltzeitdatum_ = datum; }
    QDate Weltzeitdatum() const { return weltzeitdatum_; }
    // What the shown results rest on at a date ("Kurse vom 10.04.2026"), and the rule
    // each row used; empty without a date or results.
    const QString& Stand() const { return kursstand_; }
    QString Regel(int zeile) const;

    // A stand-in conversion engine (tests); the real one is the default.
    void Umrechner_setzen(Umrechner u) { umrechner_ = std::move(u); }

    const std::vector<Typ_GruppenInfo>& Gruppeninfos() const { return gruppeninfos_; }
    int Gebietsindex() const { return gebietsindex_; }
    const Typ_GruppenInfo* Aktuelles_Gebiet() const;
    QString Gebietname() const;
    Sondergebiet Gebietsart() const { return gebietsart_; }
    QString Gebietsinformation() const;

    const ObjektListe& Objekte() const { return objekte_; }
    bool Rechenmodus() const { return rechenmodus_; }
    // How the value of the last computation was read, when it reads two ways.
    const QString& Lesehinweis() const { return lesehinweis_; }
    // What the results were computed from: area, value as typed, source unit.
    const Listenkopf& Rechenkopf() const { return rechenkopf_; }
    bool Wissenschaftlich() const { return einstellungen_.Ausgabe_wissenschaftlich; }
    bool Automatisch() const { return einstellungen_.Automatisches_Rechnen; }
    const QString& Sortierung() const { return einstellungen_.ESortierung; }
    const Ausblendungen& Versteckt() const { return einstellungen_.Versteckt; }
    const Einstellungen& Einstellungswerte() const { return einstellungen_; }
    const Laenderlisten& Laender() const { return laender_; }

    int Saetze_in_Datei() const { return saetze_in_datei_; }
    int Ausblendungen_wegen_Land() const { return ausblendungen_wegen_land_; }
    int Ausblendungen_normal() const { return ausblendungen_normal_; }

signals:
    // Just before the unit list is replaced or its results change; a Geaendert with
    // Aenderung::Liste follows.
    void Liste_wird_geaendert();
    // After every change, with what it touched.
    void Geaendert(talvero::Aenderungen was);

private:
    // What a load announces: the area loaded, the list new and without results.
    static constexpr Aenderungen Ladeaenderungen = Aenderungen(Aenderung::Gebiet) |
                                                   Aenderung::Liste | Aenderung::Auswahl |
                                                   Aenderung::Verworfen | Aenderung::Zaehlung;
    std::vector<Meldung> Laden(Ladeart art = Ladeart::Normal, Aenderungen was = Ladeaenderungen,
                               int zeile = 0);
    // Reads the area table and texts anew after an area was added or deleted.
    std::vector<Meldung> Gebiete_neu_lesen();
    Bearbeitung Nach_Einfuegen(const Bearbeitet<int>& r);
    Bearbeitung Nach_Aenderung(int zeile, const Bearbeitet<Typ_Ausgabetext>& r);
    // The hidden list of the area as another program may have changed it on disk: taken
    // when this run has no change of its own in it.
    void Versteckliste_abgleichen(Sondergebiet art);
    // Changes a hidden list (the countries' list with Sondergebiet::Keins) under the
    // data-folder lock as the settings file holds it; where that cannot be done, in
    // memory, written at the end of the run.
    void Versteckliste_aendern(Sondergebiet art, const std::function<void(QString&)>& aendern);

    std::vector<Typ_GruppenInfo> gruppeninfos_;
    QString gebietinfostring_;
    int gebietsindex_ = -1;
    int zeile_ = 0;
    Sondergebiet gebietsart_ = Sondergebiet::Keins;
    ObjektListe objekte_;
    int saetze_in_datei_ = 0;
    int ausblendungen_wegen_land_ = 0;
    int ausblendungen_normal_ = 0;
    Ladeart ladeart_ = Ladeart::Normal;
    Datendateispeicher suchdateien_;
    bool rechenmodus_ = false;
    QString lesehinweis_;
    Listenkopf rechenkopf_;
    Einstellungen einstellungen_;
    std::optional<Einstellungen> gespeichert_;
    Laenderlisten laender_;
    Umrechner umrechner_;
    std::function<void()> passworterzeugung_;
    // The rate history of the data folder, read at the first computation at a date and
    // again when the file changed (an import).
    std::expected<const Kurshistorie*, QString> Kurshistorie_holen();
    QDate kursdatum_;
    QDate weltzeitdatum_;
    QString kursstand_;
    std::map<qint32, QString> regeln_; // by line in the file, so that re-sorting keeps them
    std::optional<Kurshistorie> historie_;
    QDateTime historie_zeit_;
    qint64 historie_groesse_ = -1;
};

} // namespace talvero
