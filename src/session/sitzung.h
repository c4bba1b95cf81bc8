#pragma once

#include "common/areas.h"
#include "common/message.h"
#include "convert/conversion.h"
#include "database/countries.h"
#include "database/hiding.h"
#include "database/records.h"
#include "database/settings.h"
#include "editing/areas.h"
#include "editing/units.h"

#include <QObject>
#include <functional>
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

// The program state of one run, without widgets: the area table and texts, the
// current area and its loaded unit list, the user's settings, the hidden lists and
// the country lists. The window and the dialogs share it; operations return the
// messages to show, and every change of the unit list is announced before and after.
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
    std::vector<Meldung> Gebiet_waehlen(int index);
    // Loads the current area anew, keeping the current area and order.
    std::vector<Meldung> Neu_laden();

    // Converts the typed value from the unit in `Quellzeile` into every unit; the
    // results are kept in the list when the conversion ran.
    Umrechnungsergebnis Rechnen(const QString& Eingabe, int Quellzeile,
                                std::optional<bool> Leichter_als_Wasser = std::nullopt);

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

    // The settings as they are written at the end of a run; the window adds its place.
    Einstellungen Einstellungen_zum_Speichern() const;

    // Leaves the list empty at the end of the run.
    void Beenden();

    // Whether computing starts by itself: automatic computing on, a value typed and
    // the area allows it after a selection / while typing.
    bool Rechnet_nach_Auswahl(const QString& Eingabe) const;
    bool Rechnet_beim_Tippen(const QString& Eingabe) const;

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
    bool Wissenschaftlich() const { return einstellungen_.Ausgabe_wissenschaftlich; }
    bool Automatisch() const { return einstellungen_.Automatisches_Rechnen; }
    const QString& Sortierung() const { return einstellungen_.ESortierung; }
    const Ausblendungen& Versteckt() const { return einstellungen_.Versteckt; }
    const Einstellungen& Einstellungswerte() const { return einstellungen_; }
    const Laenderlisten& Laender() const { return laender_; }

    int Saetze_in_Datei() const { return saetze_in_datei_; }
    int Ausblendungen_wegen_Land() const { return ausblendungen_wegen_land_; }
    int Ausblendungen_normal() const { return ausblendungen_normal_; }
    bool Ausgeblendete_trotzdem_anzeigen() const { return trotzdem_anzeigen_; }

signals:
    // Before and after the unit list is replaced or its results change.
    void Liste_wird_geaendert();
    void Liste_geaendert();
    void Anzeige_geaendert();

private:
    std::vector<Meldung> Laden();
    // Reads the area table and texts anew after an area was added or deleted.
    std::vector<Meldung> Gebiete_neu_lesen();
    Bearbeitung Nach_Einfuegen(const Bearbeitet<int>& r);
    Bearbeitung Nach_Aenderung(int zeile, const Bearbeitet<Typ_Ausgabetext>& r);

    std::vector<Typ_GruppenInfo> gruppeninfos_;
    QString gebietinfostring_;
    int gebietsindex_ = -1;
    Sondergebiet gebietsart_ = Sondergebiet::Keins;
    ObjektListe objekte_;
    int saetze_in_datei_ = 0;
    int ausblendungen_wegen_land_ = 0;
    int ausblendungen_normal_ = 0;
    bool trotzdem_anzeigen_ = false;
    bool rechenmodus_ = false;
    Einstellungen einstellungen_;
    Laenderlisten laender_;
    Umrechner umrechner_;
    std::function<void()> passworterzeugung_;
};

} // namespace talvero
