// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_run.h"
#include "currency_fixture.h"
#include "database/areatable.h"
#include "editing/password.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::test;

namespace {

QString Feld(const QString& zeile, int n) {
    return zeile.section(u'\t', n - 1, n - 1);
}

void Gesperrt_einrichten(const Testumgebung& env) {
    Waehrungen_schreiben(env);
    ASSERT_TRUE(Passwort_anlegen(u"Geheim"_qs));
}

// The daily file of 9 May 2025 rates the dollar at 1.1252, the yen at 163.36 and the
// pound at 0.8477; the rial follows the dollar, the lev stays fixed.
TEST(RatesCliTest, ImportWritesTheRatesOfTheFile) {
    Testumgebung env;
    Gesperrt_einrichten(env);
    const auto vorher = Ordnerbytes(env);
    const auto alt = Datendatei_lesen(u"WAEHRUNG"_qs);
    ASSERT_TRUE(alt.has_value());

    const Lauf r = cli(env, {u"rates"_qs, u"import"_qs, Kursdatei("eurofxref-daily.xml"),
                             u"--password"_qs, u"Geheim"_qs});
    ASSERT_EQ(r.code, 0) << qPrintable(r.err);
    EXPECT_TRUE(r.err.isEmpty()) << qPrintable(r.err);
    EXPECT_TRUE(r.out.startsWith(u"Die Wechselkurse vom 09.05.2025 wurden übernommen: 3 Kurse aus "
                                 u"der Datei, 1 daraus abgeleitete Kurse."_qs))
        << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains(u"CHF"_qs)) << "a rate without a currency line is named";

    const auto neu = Datendatei_lesen(u"WAEHRUNG"_qs);
    ASSERT_TRUE(neu.has_value());
    ASSERT_EQ(neu->size(), 6);
    const QString stand = u"09.05.2025 (EZB-Referenzkurs)"_qs;
    EXPECT_EQ(neu->at(0), alt->at(0)) << "the euro";
    EXPECT_EQ(Feld(neu->at(1), 9), u"0.888730892285816"_qs); // 1 / 1.1252
    EXPECT_EQ(Feld(neu->at(1), 11), stand);
    EXPECT_EQ(Feld(neu->at(2), 9), u"0.00612144955925563"_qs); // 1 / 163.36
    EXPECT_EQ(Feld(neu->at(2), 13), u"1 € = 163,36 JPY"_qs);
    EXPECT_EQ(Feld(neu->at(3), 9), u"1.17966261649168"_qs); // 1 / 0.8477
    EXPECT_EQ(Feld(neu->at(3), 11), stand);
    EXPECT_NEAR(Feld(neu->at(4), 9).toDouble(), 0.2369949046095509, 1e-15); // 0.24 / 0.9 / 1.1252
    EXPECT_EQ(Feld(neu->at(4), 11), u"09.05.2025 (abgeleitet)"_qs);
    EXPECT_EQ(neu->at(5), alt->at(5)) << "the lev keeps its legal rate";

    // Only the currency file changed.
    auto nachher = Ordnerbytes(env);
    EXPECT_NE(nachher.take(u"WAEHRUNG.DAT1"_qs), vorher.value(u"WAEHRUNG.DAT1"_qs));
    auto rest = vorher;
    rest.remove(u"WAEHRUNG.DAT1"_qs);
    EXPECT_EQ(nachher, rest);
}

struct Ablehnung {
    const char* fall;
    QStringList args; // after "rates import"
    QString meldung;  // the start of standard error
};

class RatesCliRefusal : public testing::TestWithParam<Ablehnung> {};

TEST_P(RatesCliRefusal, MessageAndNothingWritten) {
    Testumgebung env;
    Gesperrt_einrichten(env);
    QTemporaryDir tmp;
    QFile andere(tmp.filePath(u"kurse.csv"_qs));
    ASSERT_TRUE(andere.open(QIODevice::WriteOnly));
    andere.write("Datum;USD\n09.05.2025;1,1252\n");
    andere.close();
    const auto vorher = Ordnerbytes(env);

    QStringList args = {u"rates"_qs, u"import"_qs};
    for (const QString& a : GetParam().args)
        args << (a == u"ANDERE" ? andere.fileName() : a);
    const Lauf r = cli(env, args);
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.startsWith(GetParam().meldung)) << qPrintable(r.err);
    EXPECT_TRUE(r.out.isEmpty()) << qPrintable(r.out);
    EXPECT_EQ(Ordnerbytes(env), vorher);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, RatesCliRefusal,
    testing::Values(Ablehnung{"WrongPassword",
                              {Kursdatei("eurofxref-daily.xml"), u"--password"_qs, u"geheim"_qs},
                              u"Falsches Passwort!\n"_qs},
                    Ablehnung{
                        "NoPassword", {Kursdatei("eurofxref.zip")}, u"Falsches Passwort!\n"_qs},
                    Ablehnung{"NotARatesFile",
                              {u"ANDERE"_qs, u"--password"_qs, u"Geheim"_qs},
                              u"Die Datei ist keine Kursdatei der Europäischen Zentralbank"_qs},
                    Ablehnung{"MissingFile",
                              {Kursdatei("fehlt.xml"), u"--password"_qs, u"Geheim"_qs},
                              u"Die Datei \""_qs}),
    [](const auto& fall) { return std::string(fall.param.fall); });

TEST(RatesCliTest, WrongCallsShowTheUsage) {
    Testumgebung env;
    Gesperrt_einrichten(env);
    for (const QStringList& args :
         {QStringList{u"rates"_qs}, QStringList{u"rates"_qs, u"import"_qs},
          QStringList{u"rates"_qs, u"export"_qs, Kursdatei("eurofxref.csv")},
          QStringList{u"rates"_qs, u"import"_qs, Kursdatei("eurofxref.csv"),
                      Kursdatei("eurofxref.zip")},
          QStringList{u"rates"_qs, u"import"_qs, Kursdatei("eurofxref.csv"), u"--password"_qs}}) {
        const Lauf r = cli(env, args);
        EXPECT_EQ(r.code, 2) << qPrintable(args.join(u' '));
        EXPECT_TRUE(r.err.contains(u"rates import DATEI [--password P]"_qs)) << qPrintable(r.err);
    }
}

// After importing the published history, "Währungen" converts at a date: the dollar
// of 15.9.2008 (1 € = 1,4151 USD), Friday's rates on a Saturday, the lev at its legal
// rate after 2025; dates outside the history and unreadable dates are messages.
TEST(RatesCliTest, ConvertAtADateAfterImportingTheHistory) {
    Testumgebung env;
    Gesperrt_einrichten(env);
    const QStringList am = {u"convert"_qs, u"Währungen"_qs, u"Euro"_qs, u"100"_qs, u"--date"_qs};
    const Lauf vorher = cli(env, am + QStringList{u"2008-09-15"_qs});
    EXPECT_EQ(vorher.code, 1);
    EXPECT_TRUE(vorher.err.contains(u"keine Kurshistorie"_qs)) << qPrintable(vorher.err);

    const Lauf import =
        cli(env, {u"rates"_qs, u"import"_qs, Kursdatei("eurofxref-hist-20260413.zip"),
                  u"--password"_qs, u"Geheim"_qs});
    ASSERT_EQ(import.code, 0) << qPrintable(import.err);
    EXPECT_TRUE(import.out.contains(
        u"Kurshistorie für Kurse an einem Datum: 6983 Tage vom 04.01.1999 bis zum 13.04.2026."_qs))
        << qPrintable(import.out);

    struct Fall {
        const char16_t* datum;
        const char16_t* einheit;
        const char16_t* wert;
        const char16_t* stand;
    };
    for (const Fall& f :
         {Fall{u"2008-09-15", u"US-Dollar", u"141,51000000", u"Kurse vom 15.09.2008"},
          Fall{u"2026-04-11", u"US-Dollar", u"117,11000000",
               u"Kurse vom 10.04.2026 (am 11.04.2026 kein Fixing)"},
          Fall{u"2026-03-02", u"Lew", u"195,58300000", u"Kurse vom 02.03.2026"},
          Fall{u"2025-06-02", u"Lew", u"195,58000000", u"Kurse vom 02.06.2025"}}) {
        const Lauf r = cli(env, am + QStringList{QString::fromUtf16(f.datum)});
        ASSERT_EQ(r.code, 0) << qPrintable(r.err);
        EXPECT_EQ(r.err, QString::fromUtf16(f.stand) + u'\n');
        const QString zeile = u"%1\tInternationale Einheit\t%2\n"_qs.arg(
            QString::fromUtf16(f.einheit), QString::fromUtf16(f.wert));
        EXPECT_TRUE(r.out.contains(zeile)) << qPrintable(r.out);
    }

    struct Ablehnung_Datum {
        const char16_t* datum;
        const char16_t* meldung;
    };
    for (const Ablehnung_Datum& f :
         {Ablehnung_Datum{u"1999-01-01", u"Für den 01.01.1999 gibt es keine Kurse: Die "
                                         u"eingelesenen Kurse beginnen am 04.01.1999.\n"},
          Ablehnung_Datum{u"2026-04-14", u"Für den 14.04.2026 gibt es keine Kurse: Die "
                                         u"eingelesenen Kurse reichen bis zum 13.04.2026.\n"},
          Ablehnung_Datum{u"15.09.2008", u"Das Datum \"15.09.2008\" kann nicht gelesen werden "
                                         u"(erwartet: JJJJ-MM-TT, zum Beispiel 2008-09-15).\n"},
          Ablehnung_Datum{u"2008-02-30", u"Das Datum \"2008-02-30\" kann nicht gelesen werden "
                                         u"(erwartet: JJJJ-MM-TT, zum Beispiel 2008-09-15).\n"}}) {
        const Lauf r = cli(env, am + QStringList{QString::fromUtf16(f.datum)});
        EXPECT_EQ(r.code, 1) << qPrintable(QString::fromUtf16(f.datum));
        EXPECT_EQ(r.err, QString::fromUtf16(f.meldung));
        EXPECT_TRUE(r.out.isEmpty()) << qPrintable(r.out);
    }
    const Lauf laenge = cli(
        env, {u"convert"_qs, u"Länge"_qs, u"Meter"_qs, u"1"_qs, u"--date"_qs, u"2008-09-15"_qs});
    EXPECT_EQ(laenge.code, 1);
    EXPECT_EQ(laenge.err,
              u"Ein Datum gilt nur in den Gebieten \"Währungen\" und \"Weltzeit\".\n"_qs);
}

} // namespace
