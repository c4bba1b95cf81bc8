// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculators/molar_mass.h"
#include "database/datafile.h"
#include "database/keys.h"
#include "test_env.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace talvero;

namespace {

// Element lines as the element file holds them: two headings, then name, symbol,
// English name, state and atomic mass (the remaining fields do not matter here).
QStringList Elementzeilen() {
    return {u"Name\tSymbol\tEnglisch\tZustand\tAtommasse"_qs, u"\t\t\t\t"_qs,
            u"Wasserstoff\tH\tHydrogen\tgas\t1,00794\t1"_qs,
            u"Kohlenstoff\tC\tCarbon\tfest\t12,0107\t6"_qs,
            u"Stickstoff\tN\tNitrogen\tgas\t14,0067\t7"_qs,
            u"Sauerstoff\tO\tOxygen\tgas\t15,9994\t8"_qs,
            u"Natrium\tNa\tSodium\tfest\t22,98976928\t11"_qs,
            u"Schwefel\tS\tSulfur\tfest\t32,065\t16"_qs, u"Chlor\tCl\tChlorine\tgas\t35,453\t17"_qs,
            u"Calcium\tCa\t=\tfest\t40,078\t20"_qs, u"Cobalt\tCo\t=\tfest\t58,933195\t27"_qs,
            u"Plutonium\tPu\t=\tfest\t[244]\t94"_qs,
            // Damaged lines: a digit as symbol, no mass.
            u"Kaputt\t1\t=\tfest\t3,0\t0"_qs, u"Leer\tXx\t=\tfest\t\t0"_qs};
}

const Elementliste& Elemente() {
    static const Elementliste e = Elemente_aus_Zeilen(Elementzeilen());
    return e;
}

TEST(ElementFileTest, SymbolsAndMassesInFileOrder) {
    const Elementliste& e = Elemente();
    ASSERT_EQ(e.size(), 10u);
    EXPECT_EQ(e.front(), (Element{u"H"_qs, u"1,00794"_qs}));
    EXPECT_EQ(e[4], (Element{u"Na"_qs, u"22,98976928"_qs}));
    // The mass number in brackets of an element without a stable isotope.
    EXPECT_EQ(e.back(), (Element{u"Pu"_qs, u"244"_qs}));
}

TEST(ElementFileTest, ReadFromTheProgramFolder) {
    test::Testumgebung env;
    EXPECT_FALSE(Elemente_laden().has_value()) << "no element file yet";
    ASSERT_TRUE(Datei_verschluesseln_und_speichern(
        Elementzeilen(), env.programmordner() + u"STOFFW8.NFO1"_qs, Schluessel1()));
    const auto geladen = Elemente_laden();
    ASSERT_TRUE(geladen.has_value()) << geladen.error().toStdString();
    EXPECT_EQ(*geladen, Elemente());

    // A file that does not verify is a failed read, not an empty element list.
    QFile f(env.programmordner() + u"STOFFW8.NFO1"_qs);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(20);
    f.write("garbage");
    f.close();
    EXPECT_FALSE(Elemente_laden().has_value());
}

struct FormelCase {
    const char* name;
    const char16_t* formel;
    const char16_t* term; // nullptr: not checked
    const char16_t* text;
    int meldungen;
    const char16_t* meldung = nullptr; // the text of the one message
    friend void PrintTo(const FormelCase& c, std::ostream* os) { *os << c.name; }
};

class MolarMassTest : public testing::TestWithParam<FormelCase> {};

TEST_P(MolarMassTest, Formula) {
    const FormelCase& c = GetParam();
    const QString formel = QString::fromUtf16(c.formel);
    if (c.term) {
        EXPECT_EQ(Formel_als_Term(formel, Elemente()), QString::fromUtf16(c.term));
    }
    const auto r = Auswertung(formel, Elemente());
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->Text, QString::fromUtf16(c.text));
    ASSERT_EQ(r->Meldungen.size(), static_cast<std::size_t>(c.meldungen));
    for (const Rechnermeldung& m : r->Meldungen) {
        EXPECT_EQ(m.Text, QString::fromUtf16(c.meldung));
        EXPECT_EQ(m.Fokus, Rechnerfeld::Formel);
    }
}

// Masses: H 1,00794, C 12,0107, O 15,9994, Na 22,98976928, S 32,065, Cl 35,453,
// Ca 40,078, Co 58,933195, Pu 244; sums worked out by hand.
INSTANTIATE_TEST_SUITE_P(
    Formulas, MolarMassTest,
    testing::Values(
        FormelCase{"sodiumSulfate", u"Na2SO4", u"22,98976928*2+32,065+15,9994*4", u"142,042", 0},
        FormelCase{"gypsum", u"CaSO4*2H2O", u"40,078+32,065+15,9994*4+2*(1,00794*2+15,9994)",
                   u"172,171", 0},
        FormelCase{"halfWater", u"CaSO4*1/2H2O", u"40,078+32,065+15,9994*4+0,5*(1,00794*2+15,9994)",
                   u"145,148", 0},
        FormelCase{"isobutene", u"CH2=C(CH3)2", u"12,0107+1,00794*2++12,0107+(12,0107+1,00794*3)*2",
                   u"56,106", 0},
        FormelCase{"naphthalene", u"C10H8", u"12,0107*10+1,00794*8", u"128,171", 0},
        FormelCase{"heavyWater", u"D2O", u"2,01408*2+15,9994", u"20,028", 0},
        FormelCase{"deuteratedMethanol", u"CD3OD", u"12,0107+2,01408*3+15,9994+2,01408", u"36,066",
                   0},
        FormelCase{"cobalt", u"Co", u"58,933195", u"58,933", 0},
        FormelCase{"carbonMonoxide", u"CO", u"12,0107+15,9994", u"28,010", 0},
        FormelCase{"leadingNumberIsAdded", u"2NaCl", u"2+22,98976928+35,453", u"60,443", 0},
        FormelCase{"waterInLowerCase", u"h2o", u"(1,00794*2+15,9994)", u"18,015", 0},
        FormelCase{"hydroxideGroup", u"Ca(OH)2", u"40,078+(15,9994+1,00794)*2", u"74,093", 0},
        FormelCase{"massNumberInBrackets", u"PuO2", u"244+15,9994*2", u"275,999", 0},
        // Unknown symbols: the operand holding one counts as 0, and the one message names
        // the first of them.
        FormelCase{"unknownSymbolWithGluedMass", u"NaFeO", u"22,98976928Fe+15,9994", u"15,999", 1,
                   u"Unbekanntes Elementsymbol \"Fe\" in der chemischen Formel! Bitte ändern! "},
        FormelCase{"twoUnknownSymbols", u"XxNaQ", nullptr, u"0,000", 1,
                   u"Unbekanntes Elementsymbol \"Xx\" in der chemischen Formel! Bitte ändern! "},
        // Small letters are read when only one reading makes them symbols.
        FormelCase{"lowerCaseSymbol", u"na", nullptr, u"22,990", 0},
        FormelCase{"lowerCaseFormula", u"na2so4", nullptr, u"142,042", 0},
        FormelCase{"lowerCaseWithBrackets", u"ca(oh)2", nullptr, u"74,093", 0},
        FormelCase{"lowerCaseAmbiguous", u"co", nullptr, u"", 1,
                   u"Die chemische Formel \"co\" lässt sich verschieden lesen, zum Beispiel als "
                   u"\"Co\" oder als \"CO\"! Bitte schreiben Sie jedes Elementsymbol mit großem "
                   u"Anfangsbuchstaben! "},
        FormelCase{"lowerCaseUnknown", u"qq", u"qq", u"0,000", 1,
                   u"Unbekanntes Elementsymbol \"qq\" in der chemischen Formel! Bitte ändern! "},
        FormelCase{"openBracket", u"(", u"(", u"0,000", 1,
                   u"Falsche Eingabe im Feld \"Chemische Formel\"! Bitte ändern! Bitte beachten "
                   u"Sie die Beispiele! "}),
    [](const auto& fall) { return std::string(fall.param.name); });

struct Lesefall {
    const char* name;
    const char16_t* formel;
    const char16_t* gelesen;
    QStringList lesarten;
};

class FormulaReadingTest : public testing::TestWithParam<Lesefall> {};

TEST_P(FormulaReadingTest, ReadsSmallLettersOnlyWhereUnambiguous) {
    const Lesefall& c = GetParam();
    const QString formel = QString::fromUtf16(c.formel);
    const Formellesung l = Formel_lesen(formel, Elemente());
    EXPECT_EQ(l.Formel, QString::fromUtf16(c.gelesen));
    EXPECT_EQ(l.Lesarten, c.lesarten);
    // The calculator tells how it read a formula exactly when the reading changed it.
    const auto r = Auswertung(formel, Elemente());
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->Gelesen_als, c.lesarten.isEmpty() && l.Formel != formel ? l.Formel : QString());
}

// Symbols of the test list: H C N O Na S Cl Ca Co Pu, and D and T.
INSTANTIATE_TEST_SUITE_P(
    Faelle, FormulaReadingTest,
    testing::Values(
        Lesefall{"asWritten", u"Na2SO4", u"Na2SO4", {}},
        Lesefall{"capitalsAreCarbonAndOxygen", u"CO", u"CO", {}},
        Lesefall{"capitalAndSmallIsCobalt", u"Co", u"Co", {}},
        Lesefall{"water", u"h2o", u"H2O", {}}, Lesefall{"sodiumSulfate", u"na2so4", u"Na2SO4", {}},
        Lesefall{"sodiumChloride", u"nacl", u"NaCl", {}},
        Lesefall{"wrongCapitalReadWhole", u"NaCL", u"NaCl", {}},
        Lesefall{"heavyLetters", u"cd3od", u"CD3OD", {}},
        Lesefall{"cobaltOrCarbonMonoxide", u"co", u"Co", {u"Co"_qs, u"CO"_qs}},
        Lesefall{
            "ambiguityInTheWholeFormula", u"co2*h2o", u"Co2*H2O", {u"Co2*H2O"_qs, u"CO2*H2O"_qs}},
        Lesefall{"firstAmbiguousRunDecides", u"nacoco", u"NaCoCo", {u"NaCoCo"_qs, u"NaCOCo"_qs}},
        Lesefall{"unknownStaysAsTyped", u"xy2o", u"xy2O", {}}),
    [](const testing::TestParamInfo<Lesefall>& i) { return std::string(i.param.name); });

TEST(MolarMassEdgeTest, EmptyFormulaDoesNothing) {
    EXPECT_FALSE(Auswertung(QString(), Elemente()).has_value());
}

TEST(MolarMassEdgeTest, WithoutElementsEverySymbolIsUnknown) {
    const auto r = Auswertung(u"NaCl"_qs, {});
    ASSERT_TRUE(r.has_value());
    ASSERT_EQ(r->Meldungen.size(), 1u);
    EXPECT_EQ(r->Meldungen[0].Text,
              u"Unbekanntes Elementsymbol \"Na\" in der chemischen Formel! Bitte ändern! "_qs);
    EXPECT_EQ(r->Text, u"0,000"_qs);
}

TEST(MolarMassEdgeTest, ThousandsOfBracketsGetOneMessageAndNoResult) {
    const QString formel = QString(3000, u'(') + u'H' + QString(3000, u')');
    const auto r = Auswertung(formel, Elemente());
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->Wert.Zu_komplex);
    EXPECT_TRUE(r->Text.isEmpty());
    EXPECT_EQ(r->Meldungen.size(), 1u);
}

} // namespace
