// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/areatable.h"
#include "database/datafile.h"
#include "database/folders.h"
#include "database/records.h"
#include "edit_env.h"
#include "editing/areas.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::test;

namespace {

std::vector<Typ_GruppenInfo> Tabelle(const QStringList& namen) {
    std::vector<Typ_GruppenInfo> t;
    for (const QString& n : namen)
        t.push_back({n, n.left(3).toUpper(), u"Basis"_qs});
    return t;
}

QStringList Gebietsnamen(const std::vector<Typ_GruppenInfo>& t) {
    QStringList namen;
    for (const auto& g : t)
        namen << g.Gebietname;
    return namen;
}

TEST(DatenEinsortierenTest, AlphabeticalPlaceUpperCased) {
    auto t = Tabelle({u"Fläche"_qs, u"Länge"_qs, u"Masse"_qs});
    EXPECT_EQ(Daten_einsortieren(t, {u"Leistung"_qs, u"LEISTUNG"_qs, u"Watt"_qs}), 3);
    EXPECT_EQ(Gebietsnamen(t),
              (QStringList{u"Fläche"_qs, u"Länge"_qs, u"Leistung"_qs, u"Masse"_qs}));
    // Equal apart from case: after the existing one, since it is not greater.
    EXPECT_EQ(Daten_einsortieren(t, {u"länge"_qs, u"X"_qs, u"Y"_qs}), 3);
    EXPECT_EQ(Daten_einsortieren(t, {u"Zeit"_qs, u"ZEIT"_qs, u"Sekunde"_qs}), 6);
    EXPECT_EQ(Daten_einsortieren(t, {u"Aktivität"_qs, u"AKTIV"_qs, u"Bq"_qs}), 1);
}

TEST(DatenEinsortierenTest, FileNameProposal) {
    EXPECT_EQ(Dateiname_vorschlagen(u"Druck"_qs), u"DRUCK"_qs);
    EXPECT_EQ(Dateiname_vorschlagen(u"Geschwindigkeit"_qs), u"GESCHWIN"_qs);
    // No blanks, dots or other signs; umlauts and ß spelled out.
    EXPECT_EQ(Dateiname_vorschlagen(u"Maßstäbe"_qs), u"MASSSTAE"_qs);
    EXPECT_EQ(Dateiname_vorschlagen(u"Länge in m."_qs), u"LAENGEIN"_qs);
    EXPECT_EQ(Dateiname_vorschlagen(u"Viskosität, kinem. alt"_qs), u"VISKOSIT"_qs);
    EXPECT_EQ(Dateiname_vorschlagen(u"Öl 2.0"_qs), u"OEL20"_qs);
    for (const QString& name : {u"Länge in m."_qs, u"a.b c"_qs, u"Öl 2.0"_qs})
        EXPECT_TRUE(
            Gebiet_pruefen({u"Neu"_qs, u"Eins"_qs, {}, {}, {}, {}, {}, Dateiname_vorschlagen(name)},
                           {})
                .empty())
            << name.toStdString();
}

TEST(InfoblockTest, BlocksStayWithTheirAreas) {
    const QString info = u"A1\r\nA2\r\n*\r\nB\r\n*\r\n"_qs;
    EXPECT_EQ(Infobloecke(info, 2), (QStringList{u"A1\r\nA2"_qs, u"B"_qs}));
    Neues_Gebiet neu;
    neu.Name = u"Neu"_qs;
    EXPECT_EQ(Gebiet_Infoblock(neu), u"Neu: \r\nKeine Angaben vorhanden."_qs);
    neu.Information = u"Erste\nZweite\r\nDritte"_qs;
    EXPECT_EQ(Gebiet_Infoblock(neu), u"Neu: \r\nErste\r\nZweite\r\nDritte"_qs);
    const QString mitte = GebietInfo_einsortieren(info, 2, 2, u"N"_qs);
    EXPECT_EQ(Gebiet_Infos_als_Zeilen(mitte, 3),
              (QStringList{u"A1"_qs, u"A2"_qs, u"*"_qs, u"N"_qs, u"*"_qs, u"B"_qs, u"*"_qs}));
    EXPECT_EQ(Gebiet_Infos_als_Zeilen(Gebiet_nfo_aktualisieren(mitte, 3, 1), 2),
              (QStringList{u"N"_qs, u"*"_qs, u"B"_qs, u"*"_qs}));
    EXPECT_EQ(Gebiet_Infos_als_Zeilen(Gebiet_nfo_aktualisieren(mitte, 3, 3), 2),
              (QStringList{u"A1"_qs, u"A2"_qs, u"*"_qs, u"N"_qs, u"*"_qs}));
}

TEST(GebietPruefenTest, EveryFailingCheckInTurn) {
    Neues_Gebiet leer;
    // One message, naming the first missing field.
    struct Fehlt {
        Neues_Gebiet neu;
        QString text;
        Eingabefeld fokus;
    };
    for (const Fehlt& f :
         {Fehlt{leer, u"Fehlende Angabe im Feld \"Name des neuen Gebietes\"! Bitte ergänzen!"_qs,
                Eingabefeld::Gebietname},
          Fehlt{{u"Neu"_qs, {}, {}, {}, {}, {}, {}, {}},
                u"Fehlende Angabe im Feld \"Name der Grundeinheit\"! Bitte ergänzen!"_qs,
                Eingabefeld::Grundeinheit},
          Fehlt{{u"Neu"_qs, u"Eins"_qs, {}, {}, {}, {}, {}, {}},
                u"Fehlende Angabe im Feld \"Dateiname\"! Bitte ergänzen!"_qs,
                Eingabefeld::Dateiname}}) {
        const auto m = Gebiet_pruefen(f.neu, {});
        ASSERT_EQ(m.size(), 1u) << f.text.toStdString();
        EXPECT_EQ(m[0].text, f.text);
        EXPECT_EQ(m[0].fokus, f.fokus);
    }

    for (const QString& schlecht : {u"../X"_qs, u"A/B"_qs, u".."_qs, u"NEUNZEICH"_qs, u"A\tB"_qs,
                                    u"A:B"_qs, u".X"_qs, u"密"_qs}) {
        const Neues_Gebiet neu{u"Neu"_qs, u"Eins"_qs, {}, {}, {}, {}, {}, schlecht};
        const auto r = Gebiet_pruefen(neu, {});
        ASSERT_EQ(r.size(), 1u) << schlecht.toStdString();
        EXPECT_EQ(r[0].fokus, Eingabefeld::Dateiname);
    }
    EXPECT_TRUE(
        Gebiet_pruefen({u"Neu"_qs, u"Eins"_qs, {}, {}, {}, {}, {}, u"NEU_1-Ä"_qs}, {}).empty());
}

// Fläche, Länge and Masse with their information blocks and data files.
class GebietTest : public testing::Test {
protected:
    void SetUp() override {
        env.Datenordner_schreiben({u"Fläche\tFLAECHE\tQuadratmeter"_qs, u"Länge\tLAENGE\tMeter"_qs,
                                   u"Masse\tMASSE\tKilogramm"_qs},
                                  {u"F"_qs, u"*"_qs, u"L1"_qs, u"L2"_qs, u"*"_qs, u"M"_qs, u"*"_qs},
                                  {{u"FLAECHE"_qs, {Einheitenzeile(u"Ar"_qs, u"100"_qs)}},
                                   {u"LAENGE"_qs, {Einheitenzeile(u"Meter"_qs, u"1"_qs)}},
                                   {u"MASSE"_qs, {Einheitenzeile(u"Gramm"_qs, u"0,001"_qs)}}});
    }
    static QStringList Info() {
        return Textdatei_lesen(Datenordner_Datei(Gebietinfo_Name())).value_or(QStringList());
    }
    static QStringList Tabellenzeilen() {
        return Textdatei_lesen(Datenordner_Datei(Gebietstabelle_Name())).value_or(QStringList());
    }

    Testumgebung env;
};

TEST_F(GebietTest, NewAreaWithItsFileAndInformation) {
    const auto index = Gebiet_einfuegen({u"Leistung"_qs,
                                         u"Watt"_qs,
                                         u"W"_qs,
                                         u"Joule/Sekunde"_qs,
                                         u"Technik"_qs,
                                         u"SI-Einheit"_qs,
                                         {},
                                         u"LEISTUNG"_qs});
    ASSERT_TRUE(index.has_value());
    EXPECT_EQ(*index, 2);
    EXPECT_EQ(Tabellenzeilen(),
              (QStringList{u"Fläche\tFLAECHE\tQuadratmeter"_qs, u"Länge\tLAENGE\tMeter"_qs,
                           u"Leistung\tLEISTUNG\tWatt"_qs, u"Masse\tMASSE\tKilogramm"_qs}));
    EXPECT_EQ(Info(), (QStringList{u"F"_qs, u"*"_qs, u"L1"_qs, u"L2"_qs, u"*"_qs, u"Leistung: "_qs,
                                   u"Keine Angaben vorhanden."_qs, u"*"_qs, u"M"_qs, u"*"_qs}));
    // The base unit is an own unit of the day: its source says so.
    EXPECT_EQ(Zeilen(u"LEISTUNG"_qs),
              QStringList{u"j\tj\t\t1\tSI-Einheit\t1\tW\tWatt\t1\tJoule/Sekunde\t\tTechnik"
                          u"\t\t\t\t\t\t\t\t"_qs +
                          Eigene_Quelle(QDate::currentDate()) + u"\t\t"_qs});
}

TEST_F(GebietTest, DeletingKeepsEveryOtherBlockWithItsArea) {
    ASSERT_TRUE(Gebiet_loeschen({u"Masse"_qs, u"MASSE"_qs, u"Kilogramm"_qs}));
    EXPECT_EQ(Info(), (QStringList{u"F"_qs, u"*"_qs, u"L1"_qs, u"L2"_qs, u"*"_qs}));
    EXPECT_FALSE(QFile::exists(env.datenordner() + u"MASSE.DAT1"_qs));
    ASSERT_TRUE(Gebiet_loeschen({u"Fläche"_qs, u"FLAECHE"_qs, u"Quadratmeter"_qs}));
    EXPECT_EQ(Tabellenzeilen(), QStringList{u"Länge\tLAENGE\tMeter"_qs});
    EXPECT_EQ(Info(), (QStringList{u"L1"_qs, u"L2"_qs, u"*"_qs}));
    // The only remaining area can go too.
    ASSERT_TRUE(Gebiet_loeschen({u"Länge"_qs, u"LAENGE"_qs, u"Meter"_qs}));
    EXPECT_TRUE(Tabellenzeilen().isEmpty());
    EXPECT_TRUE(Info().isEmpty());
}

TEST_F(GebietTest, AFileAnotherAreaNamesStays) {
    env.Datenordner_schreiben({u"Länge\tLAENGE\tMeter"_qs, u"Längen alt\tLAENGE\tMeter"_qs},
                              {u"*"_qs, u"*"_qs},
                              {{u"LAENGE"_qs, {Einheitenzeile(u"Meter"_qs, u"1"_qs)}}});
    ASSERT_TRUE(Gebiet_loeschen({u"Längen alt"_qs, u"LAENGE"_qs, u"Meter"_qs}));
    EXPECT_TRUE(QFile::exists(env.datenordner() + u"LAENGE.DAT1"_qs));
    EXPECT_EQ(Zeilen(u"LAENGE"_qs).size(), 1);
}

TEST_F(GebietTest, AnAreaGoneMeanwhileIsReported) {
    const auto summen = Pruefsummen(env);
    const auto r = Gebiet_loeschen({u"Zeit"_qs, u"ZEIT"_qs, u"Sekunde"_qs});
    ASSERT_FALSE(r.has_value());
    EXPECT_TRUE(r.error().Liste_veraltet);
    EXPECT_EQ(Pruefsummen(env), summen);
}

} // namespace
