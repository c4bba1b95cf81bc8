// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands.h"

#include "app/icons.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <tuple>

namespace talvero {
namespace {

QAction* Eintrag(QMenu* menu, const char* name, const QString& text, const QString& hinweis = {},
                 const QKeySequence& taste = {}) {
    auto* a = menu->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    if (!hinweis.isEmpty())
        a->setStatusTip(hinweis);
    if (!taste.isEmpty())
        a->setShortcut(taste);
    return a;
}

QAction* Knopf(QToolBar* bar, const char* name, Symbol symbol, const QString& hinweis) {
    auto* a = bar->addAction(Werkzeugsymbol(symbol), hinweis);
    a->setObjectName(QString::fromLatin1(name) + QStringLiteral("_Aktion"));
    a->setToolTip(hinweis);
    a->setStatusTip(hinweis);
    if (QWidget* w = bar->widgetForAction(a)) {
        w->setObjectName(QString::fromLatin1(name));
        w->setAccessibleName(hinweis);
    }
    return a;
}

} // namespace

void Freigeben(QAction* a, bool an) {
    a->setEnabled(an);
}

std::unique_ptr<Befehle> Befehle_erzeugen(QMainWindow* window, QComboBox* gebietsauswahl) {
    auto b = std::make_unique<Befehle>();
    QMenuBar* bar = window->menuBar();

    QMenu* datei = bar->addMenu(QStringLiteral("&Datei"));
    b->liste_exportieren =
        Eintrag(datei, "ListeExportieren1", QStringLiteral("Liste &exportieren..."),
                QStringLiteral("Die berechnete Liste als CSV-, Text- oder HTML-Datei speichern"));
    datei->addSeparator();
    b->beenden = Eintrag(datei, "Beenden1", QStringLiteral("&Beenden"),
                         QStringLiteral("Talvero beenden"), QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* bearbeiten = bar->addMenu(QStringLiteral("&Bearbeiten"));
    b->ergebnis_kopieren =
        Eintrag(bearbeiten, "WertKopieren1", QStringLiteral("&Kopieren Rechenergebnis"),
                QStringLiteral("Das Rechenergebnis der gewählten Einheit in die Zwischenablage "
                               "kopieren"),
                QKeySequence(Qt::CTRL | Qt::Key_C));
    b->ergebnis_mit_einheit_kopieren =
        Eintrag(bearbeiten, "WertMitEinheitKopieren1",
                QStringLiteral("Rechenergebnis &mit Einheit kopieren"),
                QStringLiteral("Das Rechenergebnis der gewählten Einheit mit ihrem Namen in die "
                               "Zwischenablage kopieren"),
                QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    b->liste_kopieren =
        Eintrag(bearbeiten, "ListeKopieren1", QStringLiteral("&Liste kopieren"),
                QStringLiteral("Die ganze berechnete Liste für eine Tabellenkalkulation kopieren"),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    b->wert_einfuegen =
        Eintrag(bearbeiten, "Einfuegen1", QStringLiteral("&Einfügen in Werteingabefeld"),
                QStringLiteral("Den Text der Zwischenablage in das Werteingabefeld einfügen"),
                QKeySequence(Qt::CTRL | Qt::Key_V));

    QMenu* einheit = bar->addMenu(QStringLiteral("&Einheit"));
    einheit->setObjectName(QStringLiteral("Einheit1"));
    b->umrechnen = Eintrag(einheit, "Einheitumrechnen1", QStringLiteral("Einheit &umrechnen"),
                           QStringLiteral("Einheit umrechnen"));
    b->umrechnen->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    b->einheiten_ausblenden =
        Eintrag(einheit, "Einheitenausblenden1", QStringLiteral("Einheit(en) &ausblenden"),
                QStringLiteral("Einheit(en) ausblenden"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    b->einheiten_einblenden =
        Eintrag(einheit, "Einheiteneinblenden1", QStringLiteral("Einheit(en) &einblenden..."),
                QStringLiteral("Einheit(en) einblenden"));
    b->einheiten_loeschen =
        Eintrag(einheit, "Einheitenloeschen1", QStringLiteral("Einheit(en) &löschen"));
    einheit->addSeparator();
    b->eigene_einheit =
        Eintrag(einheit, "EigeneEinheiteinfuegen1", QStringLiteral("Ei&gene Einheit einfügen..."));
    b->faktor_aendern = Eintrag(einheit, "Umrechnungsfaktoraendern1",
                                QStringLiteral("Umrechnungs&faktor ändern..."));
    einheit->addSeparator();
    b->einheiten_suchen =
        Eintrag(einheit, "Einheitensuchen1", QStringLiteral("Einheiten &suchen"),
                QStringLiteral("Einheit suchen"), QKeySequence(Qt::CTRL | Qt::Key_F));
    b->einheiteninfo =
        Eintrag(einheit, "InformationenzurEinheit1", QStringLiteral("&Informationen zur Einheit"),
                QStringLiteral("Informationen zur Einheit"));

    QMenu* gebiet = bar->addMenu(QStringLiteral("&Gebiet"));
    b->gebiet_einfuegen =
        Eintrag(gebiet, "NeuesGebieteinfuegen1", QStringLiteral("Neues Gebiet &einfügen..."));
    b->gebiet_loeschen = Eintrag(gebiet, "VorhandenesGebietloeschen1",
                                 QStringLiteral("Vorhandenes Gebiet &löschen..."));
    gebiet->addSeparator();
    b->gebietsinfo =
        Eintrag(gebiet, "InformationenzumGebiet1", QStringLiteral("&Informationen zum Gebiet"),
                QStringLiteral("Informationen zum Gebiet"));

    QMenu* einstellungen = bar->addMenu(QStringLiteral("Ei&nstellungen"));
    b->festkomma = Eintrag(einstellungen, "Fliekommaanzeige1", QStringLiteral("&Fließkommaanzeige"),
                           QStringLiteral("Fließkomma-Anzeige"));
    b->wissenschaftlich = Eintrag(einstellungen, "WissenschaZahlenanzeige1",
                                  QStringLiteral("&Wissenschaftliche Zahlenanzeige"),
                                  QStringLiteral("Wissenschaftliche Zahlenanzeige"));
    einstellungen->addSeparator();
    b->nach_alphabet = Eintrag(einstellungen, "EinheitensortierungnachAlphabet1",
                               QStringLiteral("Einheitensortierung nach &Alphabet"),
                               QStringLiteral("Sortierung alphabetisch"));
    b->nach_land = Eintrag(einstellungen, "EinheitensortierungnachLand1",
                           QStringLiteral("Einheitensortierung nach &Land"),
                           QStringLiteral("Sortierung nach Land"));
    b->nach_groesse = Eintrag(einstellungen, "EinheitensortierungnachGre1",
                              QStringLiteral("Einheitensortierung nach &Größe"),
                              QStringLiteral("Sortierung nach Größe"));
    einstellungen->addSeparator();
    b->laender_ausblenden =
        Eintrag(einstellungen, "Laenderausblenden1", QStringLiteral("Lä&nder aus-/einblenden..."),
                QStringLiteral("Länder aus- und einblenden"));
    b->automatisch =
        Eintrag(einstellungen, "AutomatischesRechnen1", QStringLiteral("Au&tomatisches Rechnen"),
                QStringLiteral("Bei jeder Änderung sofort umrechnen"));
    b->automatisch->setCheckable(true);

    QMenu* info = bar->addMenu(QStringLiteral("&Informationen"));
    for (const auto& [ziel, name, text] :
         std::initializer_list<std::tuple<QAction**, const char*, QString>>{
             {&b->vorsatzzeichen, "Vorsatzzeichen1", QStringLiteral("&Vorsatzzeichen")},
             {&b->elemente, "ChemischeElemente1", QStringLiteral("&Chemische Elemente")},
             {&b->konstanten, "PhysikalischeKonstanten1",
              QStringLiteral("&Physikalische Konstanten")},
             {&b->stoffdaten, "Stoffdaten1", QStringLiteral("&Stoffdaten")},
             {&b->diverse_daten, "DiverseDaten1", QStringLiteral("&Diverse Daten")},
             {&b->zeichentabellen, "Zeichentabellen1", QStringLiteral("&Zeichentabellen")},
             {&b->vorwahlen, "Auslandsvorwahlen1", QStringLiteral("&Auslandsvorwahlen")},
             {&b->buchstabiertafel, "Buchstabiertafel1", QStringLiteral("&Buchstabiertafel")},
             {&b->konfektion, "Konfektionsgroessen1", QStringLiteral("&Konfektionsgrößen")},
             {&b->naehrwerte, "Naehrwerttabelle1", QStringLiteral("&Nährwerttabelle")}})
        *ziel = Eintrag(info, name, text);
    b->kalender =
        Eintrag(info, "ImmerwaehrenderKalender1", QStringLiteral("&Immerwährender Kalender"),
                QStringLiteral("Wochentag eines Datums und bewegliche "
                               "Feiertage eines Jahres"));

    QMenu* extras = bar->addMenu(QStringLiteral("E&xtras"));
    b->molmasse = Eintrag(extras, "MolmassenRechner1", QStringLiteral("&Molmassen-Rechner"));
    b->flaechen = Eintrag(extras, "FlaechenBerechnung1", QStringLiteral("&Flächen-Berechnung"));
    b->koerper = Eintrag(extras, "KoerperBerechnung1", QStringLiteral("&Körper-Berechnung"));
    extras->addSeparator();
    b->wechselkurse = Eintrag(
        extras, "WechselkurseAktualisieren1", QStringLiteral("&Wechselkurse aktualisieren..."),
        QStringLiteral("Die Wechselkurse aus einer Kursdatei der Europäischen Zentralbank "
                       "übernehmen"));

    QMenu* hilfe = bar->addMenu(QStringLiteral("&Hilfe"));
    b->hilfe = Eintrag(hilfe, "Index1", QStringLiteral("&Index"), QStringLiteral("Hilfe"),
                       QKeySequence(Qt::Key_F1));
    b->ueber = Eintrag(hilfe, "UeberTalvero1", QStringLiteral("&Über Talvero"));

    b->kopieren = new QAction(QStringLiteral("Kopieren"), window);
    b->kopieren->setObjectName(QStringLiteral("Kopieren1"));

    QToolBar* tb = window->addToolBar(QStringLiteral("Werkzeugleiste"));
    tb->setObjectName(QStringLiteral("ToolBar1"));
    tb->setMovable(false);
    tb->setIconSize(QSize(20, 20));
    b->werkzeugleiste = tb;
    tb->addWidget(gebietsauswahl);
    tb->addSeparator();
    b->knopf_gebietsinfo =
        Knopf(tb, "ToolButton7", Symbol::GebietInfo, QStringLiteral("Informationen zum Gebiet"));
    b->knopf_einheiteninfo =
        Knopf(tb, "ToolButton1", Symbol::EinheitInfo, QStringLiteral("Informationen zur Einheit"));
    b->knopf_suchen = Knopf(tb, "ToolButton2", Symbol::Suchen, QStringLiteral("Einheit suchen"));
    b->knopf_ausblenden =
        Knopf(tb, "ToolButton3", Symbol::Ausblenden, QStringLiteral("Einheit(en) ausblenden"));
    b->knopf_einblenden =
        Knopf(tb, "ToolButton4", Symbol::Einblenden, QStringLiteral("Einheit(en) einblenden"));
    b->knopf_umrechnen =
        Knopf(tb, "ToolButton10", Symbol::Umrechnen, QStringLiteral("Einheit umrechnen"));
    tb->addSeparator();
    b->knopf_alphabet =
        Knopf(tb, "ToolButton8", Symbol::SortAlphabet, QStringLiteral("Sortierung alphabetisch"));
    b->knopf_land =
        Knopf(tb, "ToolButton9", Symbol::SortLand, QStringLiteral("Sortierung nach Land"));
    b->knopf_groesse =
        Knopf(tb, "ToolButton12", Symbol::SortGroesse, QStringLiteral("Sortierung nach Größe"));
    tb->addSeparator();
    b->knopf_festkomma =
        Knopf(tb, "ToolButton11", Symbol::Fliesskomma, QStringLiteral("Fließkomma-Anzeige"));
    b->knopf_wissenschaftlich = Knopf(tb, "ToolButton13", Symbol::Wissenschaftlich,
                                      QStringLiteral("Wissenschaftliche Zahlenanzeige"));

    b->sortiergruppe = new QActionGroup(window);
    for (QAction* a : {b->knopf_alphabet, b->knopf_land, b->knopf_groesse}) {
        a->setCheckable(true);
        b->sortiergruppe->addAction(a);
    }
    b->anzeigegruppe = new QActionGroup(window);
    for (QAction* a : {b->knopf_festkomma, b->knopf_wissenschaftlich}) {
        a->setCheckable(true);
        b->anzeigegruppe->addAction(a);
    }
    return b;
}

} // namespace talvero

namespace talvero {

QList<QAction*> Alle_Aktionen(const Befehle& b) {
    return {b.beenden,
            b.ergebnis_kopieren,
            b.wert_einfuegen,
            b.umrechnen,
            b.einheiten_ausblenden,
            b.einheiten_einblenden,
            b.einheiten_loeschen,
            b.eigene_einheit,
            b.faktor_aendern,
            b.einheiten_suchen,
            b.einheiteninfo,
            b.gebiet_einfuegen,
            b.gebiet_loeschen,
            b.gebietsinfo,
            b.festkomma,
            b.wissenschaftlich,
            b.nach_alphabet,
            b.nach_land,
            b.nach_groesse,
            b.laender_ausblenden,
            b.automatisch,
            b.vorsatzzeichen,
            b.elemente,
            b.konstanten,
            b.stoffdaten,
            b.diverse_daten,
            b.zeichentabellen,
            b.vorwahlen,
            b.buchstabiertafel,
            b.konfektion,
            b.naehrwerte,
            b.kalender,
            b.molmasse,
            b.flaechen,
            b.koerper,
            b.wechselkurse,
            b.hilfe,
            b.ueber,
            b.kopieren,
            b.knopf_gebietsinfo,
            b.knopf_einheiteninfo,
            b.knopf_suchen,
            b.knopf_ausblenden,
            b.knopf_einblenden,
            b.knopf_umrechnen,
            b.knopf_alphabet,
            b.knopf_land,
            b.knopf_groesse,
            b.knopf_festkomma,
            b.knopf_wissenschaftlich};
}

} // namespace talvero
