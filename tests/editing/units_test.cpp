// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/keys.h"
#include "edit_env.h"
#include "editing/deletion.h"
#include "editing/numberforms.h"
#include "editing/units.h"
#include "german_numbers.h"

#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::test;

namespace {

QStringList Dateizeilen(const QStringList& namen) {
    QStringList zeilen;
    for (const QString& n : namen)
        zeilen << Einheitenzeile(n, u"1"_qs);
    return zeilen;
}

struct Stelle {
    const char* fall;
    QStringList namen;
    QString neu;
    int k;
};

class EinsortierenTest : public testing::TestWithParam<Stelle> {};

TEST_P(EinsortierenTest, FindsThePlace) {
    EXPECT_EQ(Einfuegestelle(Dateizeilen(GetParam().namen), GetParam().neu), GetParam().k);
}

const QStringList FussMeileZoll{u"Fuß"_qs, u"Meile"_qs, u"Zoll"_qs};

INSTANTIATE_TEST_SUITE_P(
    Faelle, EinsortierenTest,
    testing::Values(Stelle{"meterBetweenMeileAndZoll", FussMeileZoll, u"meter"_qs, 2},
                    Stelle{"elleBeforeFuss", FussMeileZoll, u"elle"_qs, 0},
                    Stelle{"UmlautAfterEveryAsciiLetter", FussMeileZoll, u"Ärmel"_qs, 3},
                    Stelle{"EqualNameApartFromCaseGoesBefore", FussMeileZoll, u"MEILE"_qs, 1},
                    Stelle{"EqualNameGoesBefore", FussMeileZoll, u"Meile"_qs, 1},
                    Stelle{"EmptyNameFirst", FussMeileZoll, QString(), 0},
                    Stelle{"PrefixIsSmaller", FussMeileZoll, u"Mei"_qs, 1},
                    Stelle{"LongerAfterItsPrefix", FussMeileZoll, u"Meilen"_qs, 2},
                    Stelle{"GreatestIsAppended", FussMeileZoll, u"Zz"_qs, 3},
                    Stelle{"EmptyFile", QStringList(), u"Elle"_qs, 0}),
    [](const auto& p) { return std::string(p.param.fall); });

TEST(EigeneEinheitTest, LinesOfBothDialogs) {
    const QDate tag(2026, 12, 13);
    EXPECT_EQ(
        Eigene_Einheit_Zeile(
            {u"Elle"_qs, u"el"_qs, u"Ellen"_qs, u"Handel"_qs, u"Deutschland"_qs, u"1,5"_qs}, tag),
        u"j\tj\t\t1\tDeutschland\t1\tel\tElle\t1,5\tEllen\t\tHandel\t\t\t\t\t\t\t"
        u"\tEigene Einheit vom 13.12.2026\t\t"_qs);
    EXPECT_EQ(Eigene_Weltzeit_Zeile(
                  {u"Mars"_qs, u"MZ"_qs, u"USA"_qs, u"März bis Oktober"_qs, u"90"_qs}, 1.5, tag),
              u"j\tj\t\t1\tUSA\t1\tMZ\tMars\t 1.50000000000000E+0000\t\tMärz bis Oktober"
              u"\t\t\t\t\t\t\t\t\tEigene Einheit vom 13.12.2026\t\t"_qs);
    // The loader reads the source back; the kind stays open for an own unit.
    const Typ_Ausgabetext t = Ausgabetext_aus_Zeile(Eigene_Einheit_Zeile(
        {u"Elle"_qs, {}, {}, {}, u"Deutschland"_qs, u"1,5"_qs}, QDate(2025, 1, 2)));
    EXPECT_EQ(t.Quelle, u"Eigene Einheit vom 02.01.2025"_qs);
    EXPECT_TRUE(t.Art.isEmpty());
    EXPECT_TRUE(t.Herleitung.isEmpty());
}

TEST(EigeneEinheitTest, FactorsAndMinutesAreChecked) {
    Eigene_Einheit e{u"Elle"_qs, {}, {}, {}, u"Deutschland"_qs, {}};
    for (const QString& gut : {u"1,5"_qs, u"1.5"_qs, u"0"_qs, u"-2"_qs, u"3e-4"_qs}) {
        e.Faktor = gut;
        EXPECT_FALSE(Eigene_Einheit_pruefen(e).has_value()) << gut.toStdString();
    }
    for (const QString& schlecht : {QString(), u"abc"_qs, u"1,5 m"_qs, u"1,2,3"_qs}) {
        e.Faktor = schlecht;
        const auto m = Eigene_Einheit_pruefen(e);
        ASSERT_TRUE(m.has_value()) << schlecht.toStdString();
        EXPECT_EQ(m->text,
                  u"Falsche oder keine Angabe im Feld \"Umrechnungsfaktor\"! Bitte ändern!"_qs);
        EXPECT_EQ(m->fokus, Eingabefeld::Faktor);
    }
    Eigene_Weltzeiteinheit w{u"Mars"_qs, {}, u"USA"_qs, {}, u"9999"_qs};
    EXPECT_FALSE(Eigene_Weltzeit_pruefen(w).has_value());
    for (const QString& schlecht : {u"12345"_qs, u"x"_qs, QString()}) {
        w.Minuten = schlecht;
        const auto m = Eigene_Weltzeit_pruefen(w);
        ASSERT_TRUE(m.has_value()) << schlecht.toStdString();
        EXPECT_EQ(m->fokus, Eingabefeld::Faktor);
        // The world-time dialog has no factor field: the message names the minutes.
        EXPECT_EQ(m->text, u"Falsche oder keine Angabe im Feld \"Zeitdifferenz zur Weltzeit in "
                           u"Minuten\"! Bitte ändern!"_qs);
    }
}

TEST(EigeneEinheitTest, TabsAndLineBreaksAreRefused) {
    const Eigene_Einheit e{u"El\tle"_qs, {}, {}, {}, u"Deutschland"_qs, u"1"_qs};
    const auto m = Eigene_Einheit_pruefen(e);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->text, u"Das Feld \"Name der Einheit\" darf keine Tabulatoren und keine "
                       u"Zeilenumbrüche enthalten. Bitte ändern!"_qs);
    EXPECT_EQ(m->fokus, Eingabefeld::Einheitname);
    const Eigene_Weltzeiteinheit w{u"Mars"_qs, {}, u"USA"_qs, u"März\nOktober"_qs, u"60"_qs};
    EXPECT_EQ(Eigene_Weltzeit_pruefen(w).value_or(Meldung{}).fokus, Eingabefeld::Sommerzeit);
}

struct Zahlform {
    const char* fall;
    long double wert;
    int stellen;
    QString text;
};

class ZahlformTest : public testing::TestWithParam<Zahlform> {};

TEST_P(ZahlformTest, Text) {
    const Zahlform& z = GetParam();
    EXPECT_EQ(z.stellen == 14 ? Weltzeit_Stunden_Text(double(z.wert)) : Faktor_Anzeigeform(z.wert),
              z.text);
    EXPECT_EQ(z.text.size(), z.stellen == 14 ? 23 : 17);
    // The window runs with the user's locale; a German one must not change the stored form.
    const test::Deutsches_Zahlenformat deutsch;
    if (!deutsch.aktiv())
        GTEST_SKIP() << "no German locale available and localedef failed";
    EXPECT_EQ(z.stellen == 14 ? Weltzeit_Stunden_Text(double(z.wert)) : Faktor_Anzeigeform(z.wert),
              z.text);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ZahlformTest,
    testing::Values(Zahlform{"NinetyMinutes", 90 / 60.0L, 14, u" 1.50000000000000E+0000"_qs},
                    Zahlform{"MinusFiveHours", -5, 14, u"-5.00000000000000E+0000"_qs},
                    Zahlform{"Zero", 0, 14, u" 0.00000000000000E+0000"_qs},
                    Zahlform{"OneMinute", 1 / 60.0L, 14, u" 1.66666666666667E-0002"_qs},
                    Zahlform{"Foot", 0.3048L, 8, u" 3,04800000E-0001"_qs},
                    Zahlform{"Mile", 1609.344L, 8, u" 1,60934400E+0003"_qs},
                    Zahlform{"NineDigitsKept", 1.23456789123L, 8, u" 1,23456789E+0000"_qs},
                    Zahlform{"Negative", -2.5L, 8, u"-2,50000000E+0000"_qs},
                    Zahlform{"Tiny", 1e-300L, 8, u" 1,00000000E-0300"_qs}),
    [](const auto& p) { return std::string(p.param.fall); });

TEST(ZahlformTest, FactorDialogOffersTheStoredText) {
    // As typed, with the decimal comma; what does not read as a factor is not offered.
    EXPECT_EQ(Faktor_Eingabeform(u"0,5"_qs, 0.5L), u"0,5"_qs);
    EXPECT_EQ(Faktor_Eingabeform(u"0.3048"_qs, 0.3048L), u"0,3048"_qs);
    EXPECT_EQ(Faktor_Eingabeform(u" 1.5E-3 "_qs, 0.0015L), u"1,5E-3"_qs);
    EXPECT_EQ(Faktor_Eingabeform(u"1/3"_qs, 0), u" 0,00000000E+0000"_qs);
    EXPECT_EQ(Faktor_Eingabeform(QString(), 2), u" 2,00000000E+0000"_qs);
    EXPECT_EQ(Faktor_Eingabeform(u"1"_qs + QString(60, u'0'), 1e60L), u" 1,00000000E+0060"_qs);
}

// The question before a deletion names the chosen units, ten at most.
TEST(LoeschfrageTest, NamesTheUnitsAndWhatElseHappens) {
    const Typ_GruppenInfo laenge{u"Länge"_qs, u"LAENGE"_qs, u"Meter"_qs};
    const auto eintraege = [](int anzahl, const QString& erste) {
        std::vector<TAusgabetextobject> out;
        for (int i = 0; i < anzahl; ++i) {
            TAusgabetextobject e;
            e.Ausgabetext.Einheit = i == 0 ? erste : u"Einheit %1"_qs.arg(i);
            e.Ausgabetext.Land_Name = u"Deutschland"_qs;
            e.Position_in_Datei = i;
            out.push_back(e);
        }
        return out;
    };
    const QString anfang =
        u"Sollen die gewählten Einheiten des Gebietes \"Länge\" wirklich aus der "
        u"Datendatei gelöscht werden?"_qs;

    EXPECT_EQ(Loeschfrage(laenge, eintraege(2, u"Elle"_qs), 20),
              anfang + u"\n\nElle (Deutschland)\nEinheit 1 (Deutschland)"_qs);
    const QString zwoelf = Loeschfrage(laenge, eintraege(12, u"Elle"_qs), 20);
    EXPECT_TRUE(zwoelf.endsWith(u"\nEinheit 9 (Deutschland)\nund 2 weitere"_qs))
        << zwoelf.toStdString();
    EXPECT_FALSE(zwoelf.contains(u"Einheit 10"_qs));
    EXPECT_EQ(Loeschfrage(laenge, {}, 20), anfang);

    const QString grund = Loeschfrage(laenge, eintraege(1, u"Meter"_qs), 20);
    EXPECT_TRUE(grund.contains(u"Darunter ist die Grundeinheit \"Meter\""_qs))
        << grund.toStdString();
    const QString leer = Loeschfrage(laenge, eintraege(3, u"Elle"_qs), 3);
    EXPECT_TRUE(leer.contains(u"Damit werden alle Einheiten des Gebietes gelöscht."_qs))
        << leer.toStdString();
    EXPECT_FALSE(Loeschfrage(laenge, eintraege(3, u"Elle"_qs), 4).contains(u"alle Einheiten"_qs));
}

TEST(ZahlformTest, WorldTimeDialogShowsWholeMinutes) {
    EXPECT_EQ(Weltzeit_Minuten_Text(5.5L), u"330"_qs);
    EXPECT_EQ(Weltzeit_Minuten_Text(-1.5L), u"-90"_qs);
    EXPECT_EQ(Weltzeit_Minuten_Text(0.01L), u"1"_qs);
}

TEST(VersteckListeTest, ShiftsWithInsertedAndDeletedLines) {
    QString liste = u"101"_qs;
    Versteckliste_einfuegen(liste, 1, 3);
    EXPECT_EQ(liste, u"1101"_qs);
    Versteckliste_einfuegen(liste, 4, 4);
    EXPECT_EQ(liste, u"11011"_qs);
    Versteckliste_behalten(liste, {0, 2, 4}, 5);
    EXPECT_EQ(liste, u"101"_qs);
    // An empty list shows everything and stays empty; a misfit is left for the loader.
    QString leer;
    Versteckliste_einfuegen(leer, 0, 3);
    Versteckliste_behalten(leer, {0}, 3);
    EXPECT_EQ(leer, QString());
    QString falsch = u"10"_qs;
    Versteckliste_einfuegen(falsch, 0, 3);
    Versteckliste_behalten(falsch, {0}, 3);
    EXPECT_EQ(falsch, u"10"_qs);
}

// "Länge" with Fuß, Meile, Zoll and a stored hidden list.
class DateiTest : public testing::Test {
protected:
    void SetUp() override {
        env.Datenordner_schreiben({u"Länge\tLAENGE\tMeter"_qs, u"Zeit\tZEIT\tSekunde"_qs},
                                  {u"L"_qs, u"*"_qs, u"Z"_qs, u"*"_qs},
                                  {{u"LAENGE"_qs, Dateizeilen(FussMeileZoll)},
                                   {u"ZEIT"_qs, Dateizeilen({u"Sekunde"_qs})}});
        versteckt.Reg_Laenge = u"101"_qs;
    }
    // The unit at line i as the loaded list holds it.
    TAusgabetextobject Eintrag(int i) const {
        return {Ausgabetext_aus_Zeile(Zeilen(u"LAENGE"_qs).at(i)), i, {}, {}};
    }

    Testumgebung env;
    const Typ_GruppenInfo laenge{u"Länge"_qs, u"LAENGE"_qs, u"Meter"_qs};
    Ausblendungen versteckt;
};

TEST_F(DateiTest, OwnUnitLandsAtItsPlaceAndEveryUnitKeepsItsHiddenState) {
    const auto k = Eigene_Einheit_einfuegen(
        laenge, {u"meter"_qs, u"m"_qs, {}, {}, u"SI-Einheit"_qs, u"1,0"_qs}, versteckt);
    ASSERT_TRUE(k.has_value());
    EXPECT_EQ(*k, 2);
    const QStringList zeilen = Zeilen(u"LAENGE"_qs);
    EXPECT_EQ(Namen(zeilen), (QStringList{u"Fuß"_qs, u"Meile"_qs, u"meter"_qs, u"Zoll"_qs}));
    EXPECT_EQ(Feld(zeilen[2], 2), u"j"_qs);
    EXPECT_EQ(Feld(zeilen[2], 9), u"1,0"_qs);
    EXPECT_EQ(versteckt.Reg_Laenge, u"1011"_qs);

    // An area without a hidden list leaves the lists alone.
    const Ausblendungen vorher = versteckt;
    ASSERT_TRUE(Eigene_Einheit_einfuegen({u"Zeit"_qs, u"ZEIT"_qs, u"Sekunde"_qs},
                                         {u"Tag"_qs, {}, {}, {}, u"SI-Einheit"_qs, u"86400"_qs},
                                         versteckt));
    EXPECT_EQ(versteckt, vorher);
    EXPECT_EQ(Namen(Zeilen(u"ZEIT"_qs)), (QStringList{u"Sekunde"_qs, u"Tag"_qs}));
}

TEST_F(DateiTest, DeletionKeepsTheHiddenStateOfTheKeptUnits) {
    env.Datenordner_schreiben(
        {u"Länge\tLAENGE\tMeter"_qs}, {u"L"_qs, u"*"_qs},
        {{u"LAENGE"_qs, Dateizeilen({u"A"_qs, u"B"_qs, u"C"_qs, u"D"_qs, u"E"_qs})}});
    versteckt.Reg_Laenge = u"10101"_qs;
    const auto rest = Einheiten_Loeschen(laenge, {Eintrag(1), Eintrag(3)}, versteckt);
    ASSERT_TRUE(rest.has_value());
    EXPECT_EQ(*rest, 3);
    EXPECT_EQ(Namen(Zeilen(u"LAENGE"_qs)), (QStringList{u"A"_qs, u"C"_qs, u"E"_qs}));
    EXPECT_EQ(versteckt.Reg_Laenge, u"111"_qs);

    // Nothing chosen: the file is written unchanged.
    EXPECT_EQ(Einheiten_Loeschen(laenge, {}, versteckt).value_or(-1), 3);
    EXPECT_EQ(Namen(Zeilen(u"LAENGE"_qs)), (QStringList{u"A"_qs, u"C"_qs, u"E"_qs}));
}

TEST_F(DateiTest, AMarkInTheFileDeletesNothingUnasked) {
    QStringList zeilen = Dateizeilen({u"A"_qs, u"B"_qs});
    zeilen[1].replace(0, 1, u"x"_qs);
    env.Datenordner_schreiben({u"Länge\tLAENGE\tMeter"_qs}, {u"L"_qs, u"*"_qs},
                              {{u"LAENGE"_qs, zeilen}});
    versteckt.Reg_Laenge.clear();
    ASSERT_TRUE(Einheiten_Loeschen(laenge, {Eintrag(0)}, versteckt));
    EXPECT_EQ(Namen(Zeilen(u"LAENGE"_qs)), QStringList{u"B"_qs});
}

TEST_F(DateiTest, AListOlderThanTheFileEditsNothing) {
    const TAusgabetextobject zoll = Eintrag(2);
    // Another program inserts a unit before Zoll meanwhile.
    Ausblendungen andere;
    ASSERT_TRUE(
        Eigene_Einheit_einfuegen(laenge, {u"Elle"_qs, {}, {}, {}, u"X"_qs, u"0,6"_qs}, andere));
    const auto summen = Pruefsummen(env);
    const auto r = Einheiten_Loeschen(laenge, {zoll}, versteckt);
    ASSERT_FALSE(r.has_value());
    EXPECT_TRUE(r.error().Liste_veraltet);
    EXPECT_EQ(r.error().Meldungen.at(0).text,
              u"Die Datei LAENGE wurde inzwischen von einem anderen Anwender geändert. Die "
              u"Einheiten werden neu geladen; bitte wählen Sie die Einheit erneut."_qs);
    EXPECT_EQ(Pruefsummen(env), summen);
    EXPECT_EQ(versteckt.Reg_Laenge, u"101"_qs);
}

TEST_F(DateiTest, UnreadableFileIsNeverWrittenBack) {
    QFile f(env.datenordner() + u"LAENGE.DAT1"_qs);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(20);
    f.write("garbage");
    f.close();
    const auto summen = Pruefsummen(env);
    const auto r =
        Eigene_Einheit_einfuegen(laenge, {u"Elle"_qs, {}, {}, {}, u"X"_qs, u"0,6"_qs}, versteckt);
    ASSERT_FALSE(r.has_value());
    EXPECT_FALSE(r.error().Eingabe);
    EXPECT_TRUE(r.error().Meldungen.at(0).text.contains(u"LAENGE.DAT1"_qs));
    EXPECT_FALSE(Einheiten_Loeschen(laenge, {}, versteckt).has_value());
    EXPECT_EQ(Pruefsummen(env), summen);
    EXPECT_EQ(versteckt.Reg_Laenge, u"101"_qs);
}

} // namespace
