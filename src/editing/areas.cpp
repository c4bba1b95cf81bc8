// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/areas.h"

#include "database/areatable.h"
#include "database/atomicfile.h"
#include "database/datafile.h"
#include "database/folders.h"
#include "database/keys.h"
#include "database/ordering.h"
#include "editing/checks.h"

#include <QFileInfo>
#include <algorithm>
#include <utility>

namespace talvero {
namespace {

Meldung Schlicht(const QString& text, Eingabefeld fokus) {
    return {Meldungsart::Schlicht, text, fokus};
}

QString Gebietsdatei(const QString& Dateiname) {
    return Datenordner_Datei(Dateiname + Datendatei_Endung());
}

// A missing information file is an empty one; an unreadable one stops the change.
std::expected<QString, QString> Infotexte_lesen() {
    if (!QFileInfo::exists(Datenordner_Datei(Gebietinfo_Name())))
        return QString();
    return Gebiet_Infos_einlesen();
}

} // namespace

QString Dateiname_vorschlagen(const QString& Name) {
    // Letters and digits only, umlauts and ß spelled out: a name every file system and
    // every shell takes as it is ("Länge in m." gives LAENGEIN).
    QString folded = Umlaute_falten(Grossbuchstaben(Name));
    folded.replace(u'ß', QStringLiteral("SS"));
    QString out;
    for (const QChar c : std::as_const(folded))
        if (out.size() < 8 && ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            out += c;
    return out;
}

std::vector<Meldung> Gebiet_pruefen(const Neues_Gebiet& neu,
                                    const std::vector<Typ_GruppenInfo>& Gruppeninfos) {
    std::vector<Meldung> m;
    const auto fehlt = [](const char16_t* feld) {
        return QStringLiteral("Fehlende Angabe im Feld \"") + QString::fromUtf16(feld) +
               QStringLiteral("\"! Bitte ergänzen!");
    };
    if (neu.Name.isEmpty())
        m.push_back(Schlicht(fehlt(u"Name des neuen Gebietes"), Eingabefeld::Gebietname));
    if (neu.Grundeinheit.isEmpty())
        m.push_back(Schlicht(fehlt(u"Name der Grundeinheit"), Eingabefeld::Grundeinheit));
    if (neu.Dateiname.isEmpty())
        m.push_back(Schlicht(fehlt(u"Dateiname"), Eingabefeld::Dateiname));
    else if (!Dateiname_zulaessig(neu.Dateiname))
        m.push_back(Dateiname_Meldung());
    else if (QFileInfo::exists(Gebietsdatei(neu.Dateiname)))
        m.push_back(Schlicht(QStringLiteral("Der Dateiname ist schon vorhanden, bitte ändern!"),
                             Eingabefeld::Dateiname));
    if (std::ranges::any_of(Gruppeninfos,
                            [&](const Typ_GruppenInfo& g) { return g.Gebietname == neu.Name; }))
        m.push_back(
            Schlicht(QStringLiteral("Der Name des Gebietes ist schon vorhanden, bitte ändern!"),
                     Eingabefeld::Gebietname));

    const Feld name{QStringLiteral("Name des neuen Gebietes"), Eingabefeld::Gebietname, 0};
    const std::initializer_list<std::pair<const QString*, Feld>> felder = {
        {&neu.Name, name},
        {&neu.Grundeinheit,
         {QStringLiteral("Name der Grundeinheit"), Eingabefeld::Grundeinheit, 34}},
        {&neu.Kurzzeichen,
         {QStringLiteral("Kurzzeichen der Grundeinheit"), Eingabefeld::Kurzzeichen, 20}},
        {&neu.Weiterer_Name, {QStringLiteral("Weiterer Name"), Eingabefeld::Weiterer_Name, 33}},
        {&neu.Einsatzgebiet, {QStringLiteral("Einsatzgebiet"), Eingabefeld::Einsatzgebiet, 27}},
        {&neu.Land, {QStringLiteral("Land der Grundeinheit"), Eingabefeld::Keines, 0}},
    };
    for (const auto& [text, feld] : felder)
        if (auto f = Feldtext_pruefen(*text, feld, Meldungsart::Schlicht))
            m.push_back(*f);
    // The name opens the area's information block, so it must not split it either.
    if (auto f = Ohne_Stern_pruefen(neu.Name, name))
        m.push_back(*f);
    if (auto f =
            Ohne_Stern_pruefen(neu.Information, {QStringLiteral("Information zum neuen Gebiet"),
                                                 Eingabefeld::Information, 0}))
        m.push_back(*f);
    // One message is shown: the first failing check, in the dialog's order.
    if (m.size() > 1)
        m.resize(1);
    return m;
}

namespace {

// Upper case with Ä, Ö, Ü as AE, OE, UE: the alphabetical place of German names
// ("Länge" before "Leistung"), as the unit ordering folds them too.
QString Sortierschluessel(const QString& name) {
    return Umlaute_falten(Grossbuchstaben(name));
}

} // namespace

int Daten_einsortieren(std::vector<Typ_GruppenInfo>& Gruppeninfos, const Typ_GruppenInfo& neu) {
    const QString schluessel = Sortierschluessel(neu.Gebietname);
    const auto stelle = std::ranges::find_if(Gruppeninfos, [&](const Typ_GruppenInfo& g) {
        return Sortierschluessel(g.Gebietname) > schluessel;
    });
    const auto position = int(stelle - Gruppeninfos.begin()) + 1;
    Gruppeninfos.insert(stelle, neu);
    return position;
}

QString Grundeinheit_Zeile(const Neues_Gebiet& neu, const QDate& heute) {
    QStringList f(Feldanzahl_mit_Quelle);
    f[0] = QStringLiteral("j");
    f[1] = QStringLiteral("j");
    f[3] = QStringLiteral("1");
    f[4] = neu.Land;
    f[5] = QStringLiteral("1");
    f[6] = neu.Kurzzeichen;
    f[7] = neu.Grundeinheit;
    f[8] = QStringLiteral("1");
    f[9] = neu.Weiterer_Name;
    f[11] = neu.Einsatzgebiet;
    f[19] = Eigene_Quelle(heute);
    return f.join(u'\t');
}

QString Gebiet_Infoblock(const Neues_Gebiet& neu) {
    // The memo's line breaks, whatever their kind, become the file's CR LF.
    QString text = neu.Information;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    if (text.isEmpty())
        text = QStringLiteral("Keine Angaben vorhanden.");
    return neu.Name + QStringLiteral(": \r\n") + text;
}

QStringList Infobloecke(const QString& GebietInfoString, int Anzahl) {
    QStringList bloecke;
    for (int i = 1; i <= Anzahl; ++i) {
        QString block = Gebiet_Info(GebietInfoString, i);
        block.chop(2);
        if (i > 1)
            block.remove(0, 2);
        bloecke.append(block);
    }
    return bloecke;
}

QString Infotext(const QStringList& bloecke) {
    QString text;
    for (const QString& block : bloecke)
        text += block + QStringLiteral("\r\n*\r\n");
    return text;
}

QString GebietInfo_einsortieren(const QString& GebietInfoString, int Anzahl, int Position,
                                const QString& block) {
    QStringList bloecke = Infobloecke(GebietInfoString, Anzahl);
    bloecke.insert(std::clamp<qsizetype>(Position - 1, 0, bloecke.size()), block);
    return Infotext(bloecke);
}

QString Gebiet_nfo_aktualisieren(const QString& GebietInfoString, int Anzahl, int Position) {
    QStringList bloecke = Infobloecke(GebietInfoString, Anzahl);
    if (Position >= 1 && Position <= bloecke.size())
        bloecke.removeAt(Position - 1);
    return Infotext(bloecke);
}

QString Gebiet_loeschen_Frage(const QString& Gebietname) {
    return QStringLiteral("Soll das Gebiet ") + u'"' + Gebietname + u'"' +
           QStringLiteral(" wirklich gelöscht werden?");
}

Bearbeitet<int> Gebiet_einfuegen(const Neues_Gebiet& neu) {
    return Gesperrt_bearbeiten([&](Ordneraenderung& aenderung) -> Bearbeitet<int> {
        auto gebiete = Gebiete_laden();
        if (!gebiete)
            return Dateifehler(gebiete.error());
        const auto info = Infotexte_lesen();
        if (!info)
            return Dateifehler(info.error());
        std::vector<Meldung> pruefung = Gebiet_pruefen(neu, *gebiete);
        if (!pruefung.empty())
            return std::unexpected(Ablehnung{std::move(pruefung), true});

        const int anzahl = int(gebiete->size());
        const int position =
            Daten_einsortieren(*gebiete, {neu.Name, neu.Dateiname, neu.Grundeinheit});
        // Erstellung_der_Datendatei; the three files are written as one change.
        if (auto r = aenderung.Datendatei_schreiben(neu.Dateiname, {Grundeinheit_Zeile(neu)}); !r)
            return Dateifehler(r.error());
        aenderung.Textdatei_schreiben(
            Gebietinfo_Name(),
            Gebiet_Infos_als_Zeilen(
                GebietInfo_einsortieren(*info, anzahl, position, Gebiet_Infoblock(neu)),
                anzahl + 1));
        aenderung.Textdatei_schreiben(Gebietstabelle_Name(), Gebietstabelle_Zeilen(*gebiete));
        return position - 1;
    });
}

Bearbeitet<void> Gebiet_loeschen(const Typ_GruppenInfo& gebiet) {
    return Gesperrt_bearbeiten([&](Ordneraenderung& aenderung) -> Bearbeitet<void> {
        const auto alt = Gebiete_laden();
        if (!alt)
            return Dateifehler(alt.error());
        const auto info = Infotexte_lesen();
        if (!info)
            return Dateifehler(info.error());
        const auto stelle = std::ranges::find_if(*alt, [&](const Typ_GruppenInfo& g) {
            return g.Gebietname == gebiet.Gebietname && g.Dateiname == gebiet.Dateiname;
        });
        if (stelle == alt->end())
            return std::unexpected(
                Ablehnung{{{Meldungsart::Fehler,
                            QStringLiteral("Das Gebiet \"%1\" ist nicht mehr vorhanden; ein "
                                           "anderer Anwender hat es bereits gelöscht.")
                                .arg(gebiet.Gebietname),
                            Eingabefeld::Keines}},
                          false,
                          true});
        const int anzahl = int(alt->size());
        const int position = int(stelle - alt->begin()) + 1;
        std::vector<Typ_GruppenInfo> gebiete = *alt;
        gebiete.erase(gebiete.begin() + (position - 1));

        // Gruppen_nfo_aktualisieren, Gebiet_nfo_aktualisieren
        aenderung.Textdatei_schreiben(Gebietstabelle_Name(), Gebietstabelle_Zeilen(gebiete));
        aenderung.Textdatei_schreiben(
            Gebietinfo_Name(),
            Gebiet_Infos_als_Zeilen(Gebiet_nfo_aktualisieren(*info, anzahl, position), anzahl - 1));
        // DAT_Loeschen: a file that another area still names stays.
        const bool geteilt = std::ranges::any_of(
            gebiete, [&](const Typ_GruppenInfo& g) { return g.Dateiname == gebiet.Dateiname; });
        if (!geteilt && Im_Datenordner(gebiet.Dateiname))
            aenderung.Entfernen(gebiet.Dateiname + Datendatei_Endung());
        return {};
    });
}

} // namespace talvero
