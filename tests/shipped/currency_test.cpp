// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/records.h"
#include "shipped_db.h"

#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

using namespace talvero;
using namespace talvero::test;

namespace {

// The currency lines of the shipped "Währungen" by their ISO code (field 3).
std::map<QString, Typ_Ausgabetext> Waehrungen() {
    std::map<QString, Typ_Ausgabetext> out;
    for (const auto& a : Ausgelieferte_Gebiete())
        if (a.gruppe.Gebietname == u"Währungen")
            for (const QString& line : a.zeilen) {
                const Typ_Ausgabetext t = Ausgabetext_aus_Zeile(line);
                out.emplace(t.Sonstiges, t);
            }
    return out;
}

TEST(ShippedCurrencies, EveryLineHasItsCodeARateAndItsDate) {
    const auto waehrungen = Waehrungen();
    ASSERT_GE(waehrungen.size(), 79u);
    const QRegularExpression code(u"^[A-Z]{3}$"_qs);
    const QRegularExpression datum(u"\\b\\d{2}\\.\\d{2}\\.\\d{4}\\b"_qs);
    for (const auto& [iso, t] : waehrungen) {
        EXPECT_TRUE(code.match(iso).hasMatch()) << qPrintable(t.Einheit);
        EXPECT_GE(t.Mult, 0) << qPrintable(iso);
        // Field 11 says when the rate was valid, or that it is unknown (factor 0).
        if (t.Mult == 0) {
            EXPECT_EQ(t.Uebersetzung, u"Kurs unbekannt"_qs) << qPrintable(iso);
        } else if (iso != u"EUR") {
            EXPECT_TRUE(datum.match(t.Uebersetzung).hasMatch())
                << qPrintable(iso) << ": " << qPrintable(t.Uebersetzung);
        }
    }
}

// The irrevocable conversion rates of the euro legacy currencies (units per euro, as
// fixed by the Council of the European Union) and the fixed pegs to the euro.
TEST(ShippedCurrencies, FixedRatesAreTheLegalOnes) {
    const std::map<QString, long double> fest = {
        {u"ATS"_qs, 13.7603L},  {u"BEF"_qs, 40.3399L},  {u"DEM"_qs, 1.95583L},
        {u"ESP"_qs, 166.386L},  {u"FIM"_qs, 5.94573L},  {u"FRF"_qs, 6.55957L},
        {u"IEP"_qs, 0.787564L}, {u"ITL"_qs, 1936.27L},  {u"LUF"_qs, 40.3399L},
        {u"NLG"_qs, 2.20371L},  {u"PTE"_qs, 200.482L},  {u"GRD"_qs, 340.750L},
        {u"SIT"_qs, 239.640L},  {u"CYP"_qs, 0.585274L}, {u"MTL"_qs, 0.429300L},
        {u"SKK"_qs, 30.1260L},  {u"EEK"_qs, 15.6466L},  {u"LVL"_qs, 0.702804L},
        {u"LTL"_qs, 3.45280L},  {u"HRK"_qs, 7.53450L},  {u"BGN"_qs, 1.95583L},
        {u"XOF"_qs, 655.957L},  {u"XAF"_qs, 655.957L},  {u"KMF"_qs, 491.96775L},
        {u"CVE"_qs, 110.265L},  {u"BAM"_qs, 1.95583L},  {u"XPF"_qs, 1000.0L / 8.38L},
    };
    const auto waehrungen = Waehrungen();
    for (const auto& [iso, kurs] : fest) {
        ASSERT_TRUE(waehrungen.contains(iso)) << qPrintable(iso);
        const Typ_Ausgabetext& t = waehrungen.at(iso);
        EXPECT_NEAR(static_cast<double>(t.Mult * kurs), 1.0, 1e-14) << qPrintable(iso);
        EXPECT_TRUE(t.Uebersetzung.startsWith(u"fest"_qs)) << qPrintable(iso);
    }
    // 1000 CFP francs are exactly 8,38 euros.
    EXPECT_EQ(waehrungen.at(u"XPF"_qs).Mult, 0.00838L);
}

// The market rates are the euro reference rates of 13 April 2026 (1 € = 1,1684 USD,
// 186,75 JPY, 0,87058 GBP, 0,9242 CHF), dated so; a currency fixed to the dollar follows
// the dollar of that day (3,75 SAR per USD).
TEST(ShippedCurrencies, MarketRatesOfThirteenthApril2026) {
    const std::map<QString, long double> kurse = {
        {u"USD"_qs, 1.1684L}, {u"JPY"_qs, 186.75L}, {u"GBP"_qs, 0.87058L}, {u"CHF"_qs, 0.9242L}};
    const auto waehrungen = Waehrungen();
    for (const auto& [iso, kurs] : kurse) {
        const Typ_Ausgabetext& t = waehrungen.at(iso);
        EXPECT_NEAR(static_cast<double>(t.Mult * kurs), 1.0, 1e-14) << qPrintable(iso);
        EXPECT_EQ(t.Uebersetzung, u"13.04.2026 (EZB-Referenzkurs)"_qs) << qPrintable(iso);
    }
    const Typ_Ausgabetext& rial = waehrungen.at(u"SAR"_qs);
    EXPECT_NEAR(static_cast<double>(rial.Mult * 3.75L * 1.1684L), 1.0, 1e-12);
    EXPECT_EQ(rial.Uebersetzung, u"13.04.2026 (abgeleitet)"_qs);
    EXPECT_EQ(waehrungen.at(u"BGN"_qs).Uebersetzung, u"fest seit 01.01.2026"_qs);
}

} // namespace
