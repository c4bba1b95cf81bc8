// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_run.h"
#include "database/datafile.h"
#include "database/keys.h"

#include <gtest/gtest.h>

namespace {

using talvero::test::cli;
using talvero::test::Lauf;
using talvero::test::Testumgebung;

void Elementdatei_schreiben(const Testumgebung& env) {
    const auto r = talvero::Datei_verschluesseln_und_speichern(
        {u"Name\tSymbol\tEnglisch\tZustand\tAtommasse"_qs, u"\t\t\t\t"_qs,
         u"Sauerstoff\tO\t=\tgas\t15,9994"_qs, u"Natrium\tNa\t=\tfest\t22,98976928"_qs,
         u"Schwefel\tS\t=\tfest\t32,065"_qs, u"Americium\tAm\t=\tfest\t[243]"_qs,
         u"Osmium\tOs\t=\tfest\t190,23"_qs},
        env.programmordner() + u"STOFFW8.NFO1"_qs, talvero::Schluessel1());
    ASSERT_TRUE(r.has_value());
}

TEST(CalculatorCli, MolarMass) {
    Testumgebung env;
    const Lauf ohne = cli(env, {u"molar-mass"_qs, u"Na2SO4"_qs});
    EXPECT_EQ(ohne.code, 1) << "no element file";
    EXPECT_TRUE(ohne.err.contains(u"STOFFW8.NFO1"_qs)) << ohne.err.toStdString();

    Elementdatei_schreiben(env);
    const Lauf sulfat = cli(env, {u"molar-mass"_qs, u"Na2SO4"_qs});
    EXPECT_EQ(sulfat.code, 0);
    EXPECT_EQ(sulfat.out, u"142,042\n"_qs);
    EXPECT_TRUE(sulfat.err.isEmpty());

    // 243 + 2 × 15,9994
    EXPECT_EQ(cli(env, {u"molar-mass"_qs, u"AmO2"_qs}).out, u"274,999\n"_qs);

    const Lauf unbekannt = cli(env, {u"molar-mass"_qs, u"NaCl"_qs});
    EXPECT_EQ(unbekannt.code, 1);
    EXPECT_TRUE(unbekannt.out.isEmpty());
    EXPECT_EQ(unbekannt.err,
              u"Unbekanntes Elementsymbol \"Cl\" in der chemischen Formel! Bitte ändern!\n"_qs);

    // Small letters: read where one reading fits, with the reading told on the side.
    const Lauf klein = cli(env, {u"molar-mass"_qs, u"na2so4"_qs});
    EXPECT_EQ(klein.code, 0);
    EXPECT_EQ(klein.out, u"142,042\n"_qs);
    EXPECT_EQ(klein.err, u"Gelesen als: Na2SO4\n"_qs);
    const Lauf zweideutig = cli(env, {u"molar-mass"_qs, u"os"_qs});
    EXPECT_EQ(zweideutig.code, 1);
    EXPECT_TRUE(zweideutig.out.isEmpty());
    EXPECT_TRUE(zweideutig.err.contains(u"\"Os\" oder als \"OS\""_qs))
        << zweideutig.err.toStdString();

    EXPECT_EQ(cli(env, {u"molar-mass"_qs, QString()}).code, 2);
    EXPECT_EQ(cli(env, {u"molar-mass"_qs, u"O2"_qs, u"O3"_qs}).code, 2);
}

TEST(CalculatorCli, Figure) {
    Testumgebung env;
    const Lauf quadrat = cli(env, {u"figure"_qs, u"Quadrat"_qs, u"2"_qs});
    EXPECT_EQ(quadrat.code, 0);
    EXPECT_EQ(quadrat.out, u"Fläche A =\t4,0\nUmfang U =\t8,0\nDiagonale d =\t2,8284271247\n"_qs);
    EXPECT_TRUE(quadrat.err.isEmpty());

    const Lauf sektor = cli(env, {u"figure"_qs, u"Kreisausschnitt"_qs, u"1"_qs, u"360"_qs});
    EXPECT_EQ(sektor.out, u"Fläche A =\t3,1415926536\nBogenlänge lb =\t6,2831853072\n"_qs);

    const Lauf winkel = cli(env, {u"figure"_qs, u"Kreisausschnitt"_qs, u"1"_qs, u"361"_qs});
    EXPECT_EQ(winkel.code, 1);
    EXPECT_TRUE(winkel.out.isEmpty());
    EXPECT_EQ(winkel.err, u"Der Winkel darf maximal 360 Grad betragen! Bitte ändern!\n"_qs);

    const Lauf komma = cli(env, {u"figure"_qs, u"Dreieck"_qs, u"1,5"_qs, u"x"_qs});
    EXPECT_EQ(komma.code, 1);
    EXPECT_EQ(komma.err, u"Bitte einen gültigen Wert für h eingeben!\n"_qs);

    const Lauf null = cli(env, {u"figure"_qs, u"Rechteck"_qs, u"0"_qs, u"3"_qs});
    EXPECT_EQ(null.code, 0);
    EXPECT_TRUE(null.out.isEmpty());
    EXPECT_TRUE(null.err.isEmpty());
}

TEST(CalculatorCli, Solid) {
    Testumgebung env;
    const Lauf kegel = cli(env, {u"solid"_qs, u"Kegel"_qs, u"6"_qs, u"4"_qs});
    EXPECT_EQ(kegel.code, 0);
    EXPECT_EQ(kegel.out, u"Volumen V =\t37,699111843\nMantelfläche Am =\t47,123889804\n"
                         u"Seitenlänge s =\t5,0\n"_qs);

    const Lauf fass = cli(env, {u"solid"_qs, u"Fass"_qs, u"4"_qs, u"2"_qs, u"3"_qs});
    EXPECT_EQ(fass.out, u"Volumen V ca.\t28,274333882\n"_qs);

    const Lauf bohrung = cli(env, {u"solid"_qs, u"Kugel, kegelig durchbohrt"_qs, u"1"_qs, u"3"_qs});
    EXPECT_EQ(bohrung.code, 1);
    EXPECT_TRUE(bohrung.out.isEmpty());
    EXPECT_EQ(bohrung.err, u"h darf höchstens 2·r sein! Bitte ändern!\n"_qs);
}

TEST(CalculatorCli, WrongCallsListTheNames) {
    Testumgebung env;
    for (const QStringList& args :
         {QStringList{u"figure"_qs}, QStringList{u"figure"_qs, u"Würfel"_qs, u"2"_qs},
          QStringList{u"figure"_qs, u"Rechteck"_qs, u"2"_qs},
          QStringList{u"solid"_qs, u"Würfel"_qs, u"2"_qs, u"3"_qs}}) {
        const Lauf lauf = cli(env, args);
        EXPECT_EQ(lauf.code, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(lauf.out.isEmpty());
        const bool koerper = args.first() == u"solid";
        EXPECT_TRUE(lauf.err.contains(koerper ? u"  Pyramidenstumpf: a1, b1, a2, b2, h\n"_qs
                                              : u"  Vieleck, regelmäßiges: n, a\n"_qs))
            << lauf.err.toStdString();
        EXPECT_TRUE(lauf.err.contains(u"Aufruf: talvero-cli"_qs));
    }
}

} // namespace
