// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit_env.h"
#include "editing/factor.h"
#include "editing/numberforms.h"

#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::test;

namespace {

class FaktorTest : public testing::Test {
protected:
    void SetUp() override {
        QStringList waehrung = Einheitenzeile(u"Dollar"_qs, u"0,9"_qs, u"USA"_qs).split(u'\t');
        waehrung[10] = u"09.05.2025 (abgeleitet)"_qs;
        // A short line of ten fields: field 11 is added for the date.
        const QString kurz =
            Einheitenzeile(u"Yen"_qs, u"0,006"_qs, u"Japan"_qs).split(u'\t').mid(0, 10).join(u'\t');
        QStringList zone = Einheitenzeile(u"Neufundland"_qs, u"-3.5"_qs, u"Kanada"_qs).split(u'\t');
        zone[10] = u"März bis November"_qs;
        env.Datenordner_schreiben(
            {u"Länge\tLAENGE\tMeter"_qs, u"Währungen\tWAEHRUNG\tEuro"_qs,
             u"Weltzeit\tWELTZEIT\tUTC"_qs},
            {u"L"_qs, u"*"_qs, u"W"_qs, u"*"_qs, u"Z"_qs, u"*"_qs},
            {{u"LAENGE"_qs,
              {Einheitenzeile(u"Meter"_qs, u"1"_qs), Einheitenzeile(u"Zoll"_qs, u"0,0254"_qs)}},
             {u"WAEHRUNG"_qs, {waehrung.join(u'\t'), kurz}},
             {u"WELTZEIT"_qs, {zone.join(u'\t')}}});
    }
    static TAusgabetextobject Eintrag(const QString& datei, int i) {
        return {Ausgabetext_aus_Zeile(Zeilen(datei).at(i)), i, {}, {}};
    }

    Testumgebung env;
    const Typ_GruppenInfo laenge{u"Länge"_qs, u"LAENGE"_qs, u"Meter"_qs};
    const Typ_GruppenInfo waehrungen{u"Währungen"_qs, u"WAEHRUNG"_qs, u"Euro"_qs};
    const Typ_GruppenInfo weltzeit{u"Weltzeit"_qs, u"WELTZEIT"_qs, u"UTC"_qs};
};

TEST_F(FaktorTest, TheTypedTextIsStoredAndTheShownFormReadsBack) {
    const auto t = Umrechnungsfaktor_aendern(laenge, Eintrag(u"LAENGE"_qs, 1), u"0,025"_qs);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(Feld(Zeilen(u"LAENGE"_qs)[1], 9), u"0,025"_qs);
    EXPECT_EQ(t->Mult, 0.025L);

    // "&OK" without editing stores the shown form, cut to nine digits.
    const auto eintrag = Eintrag(u"LAENGE"_qs, 1);
    ASSERT_TRUE(Umrechnungsfaktor_aendern(laenge, eintrag, u"0,0254000001234"_qs));
    const QString gezeigt = Faktor_Anzeigeform(Eintrag(u"LAENGE"_qs, 1).Ausgabetext.Mult);
    EXPECT_EQ(gezeigt, u" 2,54000001E-0002"_qs);
    ASSERT_TRUE(Umrechnungsfaktor_aendern(laenge, Eintrag(u"LAENGE"_qs, 1), gezeigt));
    EXPECT_EQ(Feld(Zeilen(u"LAENGE"_qs)[1], 9), gezeigt);
    EXPECT_EQ(Eintrag(u"LAENGE"_qs, 1).Ausgabetext.Mult, 0.0254000001L);
    // Every other field and line stays as it was.
    EXPECT_EQ(Zeilen(u"LAENGE"_qs)[0], Einheitenzeile(u"Meter"_qs, u"1"_qs));
}

TEST_F(FaktorTest, AnUnreadableFactorChangesNothing) {
    const auto summen = Pruefsummen(env);
    for (const QString& schlecht : {QString(), u"1,2,3"_qs, u"zwei"_qs}) {
        const auto r = Umrechnungsfaktor_aendern(laenge, Eintrag(u"LAENGE"_qs, 1), schlecht);
        ASSERT_FALSE(r.has_value());
        EXPECT_TRUE(r.error().Eingabe);
        EXPECT_EQ(r.error().Meldungen.at(0).text,
                  u"Falsche oder keine Angabe im Eingabefeld! Bitte ändern!"_qs);
    }
    EXPECT_EQ(Pruefsummen(env), summen);
}

TEST_F(FaktorTest, ANewRateCarriesTodaysDate) {
    const QDate heute(2024, 3, 7);
    const auto dollar =
        Umrechnungsfaktor_aendern(waehrungen, Eintrag(u"WAEHRUNG"_qs, 0), u"0,92"_qs, heute);
    ASSERT_TRUE(dollar.has_value());
    EXPECT_EQ(dollar->Uebersetzung, u"07.03.2024"_qs);
    const auto yen =
        Umrechnungsfaktor_aendern(waehrungen, Eintrag(u"WAEHRUNG"_qs, 1), u"0,0061"_qs, heute);
    ASSERT_TRUE(yen.has_value());
    const QStringList zeilen = Zeilen(u"WAEHRUNG"_qs);
    EXPECT_EQ(Feld(zeilen[0], 9), u"0,92"_qs);
    EXPECT_EQ(Feld(zeilen[0], 11), u"07.03.2024"_qs);
    EXPECT_EQ(Feld(zeilen[1], 9), u"0,0061"_qs);
    EXPECT_EQ(Feld(zeilen[1], 11), u"07.03.2024"_qs);
    // Plain areas keep their field 11.
    ASSERT_TRUE(Umrechnungsfaktor_aendern(laenge, Eintrag(u"LAENGE"_qs, 1), u"1"_qs, heute));
    EXPECT_EQ(Feld(Zeilen(u"LAENGE"_qs)[1], 11), QString());
}

TEST_F(FaktorTest, AChangedFactorNoLongerClaimsItsSource) {
    // Zoll with source, kind and derivation, and Meter with them and a field after them.
    QStringList zoll = Einheitenzeile(u"Zoll"_qs, u"0,0254"_qs).split(u'\t');
    zoll << u"NIST SP 811 (2008), Anhang B.8"_qs << u"exakt"_qs << u"0,0254"_qs;
    QStringList meter = Einheitenzeile(u"Meter"_qs, u"1"_qs).split(u'\t');
    meter << u"SI-Broschüre"_qs << u"exakt"_qs << u"1"_qs << u"weiteres"_qs;
    env.Datenordner_schreiben({u"Länge\tLAENGE\tMeter"_qs}, {u"L"_qs, u"*"_qs},
                              {{u"LAENGE"_qs, {meter.join(u'\t'), zoll.join(u'\t')}}});

    const auto t =
        Umrechnungsfaktor_aendern(laenge, Eintrag(u"LAENGE"_qs, 1), u"0,025"_qs, QDate(2026, 5, 4));
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->Quelle, u"Faktor geändert am 04.05.2026"_qs);
    EXPECT_TRUE(t->Art.isEmpty());
    EXPECT_TRUE(t->Herleitung.isEmpty());
    EXPECT_EQ(Feld(Zeilen(u"LAENGE"_qs)[1], 20), u"Faktor geändert am 04.05.2026"_qs);

    // A change of the other line keeps what follows the three fields.
    ASSERT_TRUE(Umrechnungsfaktor_aendern(laenge, Eintrag(u"LAENGE"_qs, 0), u"2"_qs));
    EXPECT_EQ(Feld(Zeilen(u"LAENGE"_qs)[0], 23), u"weiteres"_qs);
    EXPECT_EQ(Feld(Zeilen(u"LAENGE"_qs)[0], 21), QString());

    // A line changed behind the list's back is refused, also in the new fields.
    TAusgabetextobject alt = Eintrag(u"LAENGE"_qs, 1);
    alt.Ausgabetext.Quelle = u"NIST SP 811 (2008), Anhang B.8"_qs;
    EXPECT_FALSE(Umrechnungsfaktor_aendern(laenge, alt, u"0,0254"_qs).has_value());
}

TEST_F(FaktorTest, WorldTimeStoresHoursAndSummerTime) {
    const auto t =
        Weltzeit_aendern(weltzeit, Eintrag(u"WELTZEIT"_qs, 0), u"-90"_qs, u"April bis Oktober"_qs);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->Mult, -1.5L);
    EXPECT_EQ(t->Uebersetzung, u"April bis Oktober"_qs);
    const QString zeile = Zeilen(u"WELTZEIT"_qs)[0];
    EXPECT_EQ(Feld(zeile, 9), u"-1.50000000000000E+0000"_qs);
    EXPECT_EQ(Feld(zeile, 11), u"April bis Oktober"_qs);
    EXPECT_EQ(Feld(zeile, 8), u"Neufundland"_qs);

    const auto summen = Pruefsummen(env);
    EXPECT_FALSE(Weltzeit_aendern(weltzeit, Eintrag(u"WELTZEIT"_qs, 0), u"eins"_qs, {}));
    EXPECT_FALSE(Weltzeit_aendern(weltzeit, Eintrag(u"WELTZEIT"_qs, 0), u"60"_qs, u"a\tb"_qs));
    EXPECT_EQ(Pruefsummen(env), summen);
}

} // namespace
