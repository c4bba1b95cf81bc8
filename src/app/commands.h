// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <memory>

class QAction;
class QActionGroup;
class QComboBox;
class QMainWindow;
class QToolBar;

namespace talvero {

// The menus and the tool bar of the main window.
struct Befehle {
    // "&Datei"
    QAction* liste_exportieren;
    QAction* beenden;
    // "&Bearbeiten"
    QAction* ergebnis_kopieren;
    QAction* ergebnis_mit_einheit_kopieren;
    QAction* liste_kopieren;
    QAction* wert_einfuegen;
    // "&Einheit"
    QAction* umrechnen;
    QAction* einheiten_ausblenden;
    QAction* einheiten_einblenden;
    QAction* einheiten_loeschen;
    QAction* eigene_einheit;
    QAction* faktor_aendern;
    QAction* einheiten_suchen;
    QAction* einheiteninfo;
    // "&Gebiet"
    QAction* gebiet_einfuegen;
    QAction* gebiet_loeschen;
    QAction* gebietsinfo;
    // "Ei&nstellungen"
    QAction* festkomma;
    QAction* wissenschaftlich;
    QAction* nach_alphabet;
    QAction* nach_land;
    QAction* nach_groesse;
    QAction* laender_ausblenden;
    QAction* automatisch;
    // "&Informationen"
    QAction* vorsatzzeichen;
    QAction* elemente;
    QAction* konstanten;
    QAction* stoffdaten;
    QAction* diverse_daten;
    QAction* zeichentabellen;
    QAction* vorwahlen;
    QAction* buchstabiertafel;
    QAction* konfektion;
    QAction* naehrwerte;
    QAction* kalender;
    // "E&xtras"
    QAction* molmasse;
    QAction* flaechen;
    QAction* koerper;
    QAction* wechselkurse;
    // "&Hilfe"
    QAction* hilfe;
    QAction* ueber;
    // Popup menu of the unit list.
    QAction* kopieren;

    // Tool bar, left to right after the area box.
    QToolBar* werkzeugleiste;
    QAction* knopf_gebietsinfo;
    QAction* knopf_einheiteninfo;
    QAction* knopf_suchen;
    QAction* knopf_ausblenden;
    QAction* knopf_einblenden;
    QAction* knopf_umrechnen;
    QAction* knopf_alphabet;
    QAction* knopf_land;
    QAction* knopf_groesse;
    QAction* knopf_festkomma;
    QAction* knopf_wissenschaftlich;
    QActionGroup* sortiergruppe;
    QActionGroup* anzeigegruppe;
};

// Builds the menu bar and the tool bar (with the area box first) of the window.
std::unique_ptr<Befehle> Befehle_erzeugen(QMainWindow* window, QComboBox* gebietsauswahl);

// Enables or disables an entry.
void Freigeben(QAction* a, bool an);

// Every action of the menus, the tool bar and the popup menu, for tests.
QList<QAction*> Alle_Aktionen(const Befehle& b);

} // namespace talvero
