// SPDX-License-Identifier: GPL-3.0-or-later
#include "shipped_db.h"

#include "convert/dispatch.h"
#include "convert/export.h"
#include "test_env.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <tuple>

using namespace talvero;
using namespace talvero::test;

namespace {

// Python's csv module reads the file; each number comes back as the shortest text of the
// double it reads.
const char* const kLeser = R"(
import csv, sys
pfad, trenner, komma = sys.argv[1], sys.argv[2], sys.argv[3] == "1"
with open(pfad, newline="", encoding="utf-8") as f:
    zeilen = list(csv.reader(f, delimiter=trenner))
print(zeilen[0][0])
for z in zeilen[1:]:
    wert = z[0].replace(",", ".") if komma else z[0]
    print(repr(float(wert)), z[1], z[2], sep="\t")
)";

struct Gelesen {
    QString kopf;
    std::vector<std::tuple<double, QString, QString>> zeilen;
};

Gelesen Mit_Python_lesen(const QString& pfad, const QString& trenner, bool komma) {
    const QStringList zeilen = talvero::test::Python_ausfuehren(
        kLeser, {pfad, trenner, komma ? QStringLiteral("1") : QStringLiteral("0")});
    Gelesen g;
    g.kopf = zeilen.value(0);
    for (qsizetype i = 1; i < zeilen.size(); ++i) {
        if (zeilen[i].isEmpty())
            continue;
        const QStringList f = zeilen[i].split(u'\t');
        bool ok = false;
        const double v = f.value(0).toDouble(&ok);
        EXPECT_TRUE(ok) << zeilen[i].toStdString();
        g.zeilen.emplace_back(v, f.value(1), f.value(2));
    }
    return g;
}

TEST(ExportRereadTest, LengthAtOneMetreReadsBackInFullWithPython) {
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        GTEST_FAIL() << "python3 is missing (Debian package python3)";
    const auto gebiete = Ausgelieferte_Gebiete();
    const auto laenge = std::ranges::find_if(
        gebiete, [](const Ausgeliefertes_Gebiet& g) { return g.gruppe.Gebietname == u"Länge"; });
    ASSERT_NE(laenge, gebiete.end());
    ObjektListe l;
    for (qsizetype i = 0; i < laenge->zeilen.size(); ++i)
        l.push_back({Ausgabetext_aus_Zeile(laenge->zeilen[i]), qint32(i), {}, {}});
    const auto meter = std::ranges::find_if(l, [](const TAusgabetextobject& e) {
        return e.Ausgabetext.Einheit == u"Meter" && e.Ausgabetext.Land_Name == u"SI-Einheit";
    });
    ASSERT_NE(meter, l.end());
    const long double meterfaktor = meter->Ausgabetext.Mult;
    const Umrechnungsergebnis r = Umrechnen(
        {u"Länge"_qs, u"1"_qs, &l, static_cast<int>(meter - l.begin()), std::nullopt, {}, nullptr});
    ASSERT_TRUE(r.Berechnet);
    Ergebnisse_eintragen(l, r.Ergebnisse);
    const Listenkopf kopf{u"Länge"_qs, u"1"_qs, u"Meter"_qs, u"SI-Einheit"_qs};

    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    struct Form {
        Listenformat format;
        const char16_t* trenner;
        bool komma;
    };
    for (const Form& form : {Form{Listenformat::CSV_deutsch, u";", true},
                             Form{Listenformat::CSV_international, u",", false}}) {
        // The scientific display form must not shorten the export.
        const QString pfad = ordner.filePath(u"laenge.csv"_qs);
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(Liste_als_Text(kopf, Listenzeilen(l, Sondergebiet::Laenge, true), form.format)
                        .toUtf8());
        datei.close();

        const Gelesen g = Mit_Python_lesen(pfad, QString::fromUtf16(form.trenner), form.komma);
        EXPECT_EQ(g.kopf, u"1 Meter (SI-Einheit)");
        ASSERT_EQ(g.zeilen.size(), l.size());
        EXPECT_EQ(l.size(), 331u);
        int fehler = 0;
        for (std::size_t i = 0; i < l.size() && fehler < 5; ++i) {
            const Typ_Ausgabetext& t = l[i].Ausgabetext;
            const long double erwartet = t.Mult > 0 ? meterfaktor / t.Mult : 0.0L;
            const auto& [wert, einheit, land] = g.zeilen[i];
            // Seventeen digits read into a double: within a few units of its last place.
            const bool gleich = std::fabs(wert - static_cast<double>(erwartet)) <=
                                4e-16 * std::fabs(static_cast<double>(erwartet));
            if (!gleich || einheit != t.Einheit || land != t.Land_Name) {
                ++fehler;
                ADD_FAILURE() << "row " << i << ": " << einheit.toStdString() << " read " << wert
                              << ", computed " << static_cast<double>(erwartet);
            }
        }
    }
}

} // namespace
