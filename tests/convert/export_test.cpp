// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/dispatch.h"
#include "convert/export.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace talvero;

namespace {

struct VollFall {
    const char* name;
    long double x;
    const char16_t* komma;
    const char16_t* punkt;
    friend void PrintTo(const VollFall& c, std::ostream* os) { *os << c.name; }
};

class FullPrecisionTest : public testing::TestWithParam<VollFall> {};

TEST_P(FullPrecisionTest, SeventeenSignificantDigits) {
    const VollFall& c = GetParam();
    EXPECT_EQ(Zahl_voll(c.x, true), QString::fromUtf16(c.komma));
    EXPECT_EQ(Zahl_voll(c.x, false), QString::fromUtf16(c.punkt));
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, FullPrecisionTest,
    testing::Values(VollFall{"mile", 1609.344L, u"1609,344", u"1609.344"},
                    VollFall{"third", 1.0L / 3, u"0,33333333333333333", u"0.33333333333333333"},
                    VollFall{"twoThirdsRoundsUp", -2.0L / 3, u"-0,66666666666666667",
                             u"-0.66666666666666667"},
                    VollFall{"large", 123456789012345678.0L, u"1,2345678901234568e+17",
                             u"1.2345678901234568e+17"},
                    VollFall{"tiny", -1e-30L, u"-1e-30", u"-1e-30"},
                    VollFall{"negativeZero", -0.0L, u"0", u"0"},
                    // Digits the display forms never show.
                    VollFall{"longFraction", 1234567890.123456789L, u"1234567890,1234568",
                             u"1234567890.1234568"}),
    [](const auto& fall) { return std::string(fall.param.name); });

ObjektListe Einheiten(const QString& gebiet, const QStringList& eingaben) {
    ObjektListe l(3);
    l[0].Ausgabetext.Einheit = QStringLiteral("Meter");
    l[0].Ausgabetext.Land_Name = QStringLiteral("SI-Einheit");
    l[0].Ausgabetext.Mult = 1;
    l[1].Ausgabetext.Einheit = QStringLiteral("Fuß; \"alt\"");
    l[1].Ausgabetext.Land_Name = QStringLiteral("Deutschland, Baden");
    l[1].Ausgabetext.Mult = 0.3L;
    l[1].Ausgabetext.Uebersetzung = QStringLiteral("09.05.2025");
    l[2].Ausgabetext.Einheit = QStringLiteral("Leer");
    l[2].Ausgabetext.Land_Name = QStringLiteral("<Sonstige>");
    l[2].Ausgabetext.Mult = 0;
    l[2].Ausgabetext.Uebersetzung = QStringLiteral("Kurs unbekannt");
    const Umrechnungsergebnis r =
        Umrechnen({gebiet, eingaben.value(0), &l, 0, std::nullopt, {}, nullptr});
    EXPECT_TRUE(r.Berechnet);
    Ergebnisse_eintragen(l, r.Ergebnisse);
    return l;
}

Listenkopf Kopf(const QString& gebiet) {
    return {gebiet, QStringLiteral(" 1,5 "), QStringLiteral("Meter"), QStringLiteral("SI-Einheit")};
}

TEST(ListExportTest, GermanAndInternationalCsvAndTabs) {
    const ObjektListe l = Einheiten(QStringLiteral("Länge"), {QStringLiteral("1,5")});
    const auto zeilen = Listenzeilen(l, Sondergebiet::Laenge, false);
    EXPECT_EQ(Liste_als_Text(Kopf(QStringLiteral("Länge")), zeilen, Listenformat::CSV_deutsch),
              u"1,5 Meter (SI-Einheit);Einheit;Land\r\n"
              u"1,5;Meter;SI-Einheit\r\n"
              u"5;\"Fuß; \"\"alt\"\"\";Deutschland, Baden\r\n"
              u"0;Leer;<Sonstige>\r\n");
    EXPECT_EQ(
        Liste_als_Text(Kopf(QStringLiteral("Länge")), zeilen, Listenformat::CSV_international),
        u"\"1,5 Meter (SI-Einheit)\",Einheit,Land\r\n"
        u"1.5,Meter,SI-Einheit\r\n"
        u"5,\"Fuß; \"\"alt\"\"\",\"Deutschland, Baden\"\r\n"
        u"0,Leer,<Sonstige>\r\n");
    EXPECT_EQ(Liste_als_Text(Kopf(QStringLiteral("Länge")), zeilen, Listenformat::Tabulatoren),
              u"1,5 Meter (SI-Einheit)\tEinheit\tLand\n"
              u"1,5\tMeter\tSI-Einheit\n"
              u"5\tFuß; \"alt\"\tDeutschland, Baden\n"
              u"0\tLeer\t<Sonstige>\n");
}

TEST(ListExportTest, FullPrecisionWhateverTheDisplayForm) {
    const ObjektListe l = Einheiten(QStringLiteral("Länge"), {QStringLiteral("1")});
    for (const bool wiss : {false, true}) {
        const auto zeilen = Listenzeilen(l, Sondergebiet::Laenge, wiss);
        const QString csv =
            Liste_als_Text(Kopf(QStringLiteral("Länge")), zeilen, Listenformat::CSV_deutsch);
        // 1 / 0.3 with long double factors; the display shows 3,333333E+0000 or
        // 3,3333333333.
        EXPECT_TRUE(csv.contains(u"\r\n3,3333333333333333;")) << csv.toStdString();
        EXPECT_EQ(zeilen[1].Text, wiss ? u"3,333333E+0000" : u"3,3333333333");
    }
}

TEST(ListExportTest, CurrenciesCarryTheRatesDateAndTextsStayTexts) {
    const ObjektListe l = Einheiten(QStringLiteral("Währungen"), {QStringLiteral("1")});
    const auto zeilen = Listenzeilen(l, Sondergebiet::Waehrungen, false);
    EXPECT_FALSE(zeilen[2].Zahl) << "no rate: the text, not a number";
    EXPECT_EQ(Liste_als_Text(Kopf(QStringLiteral("Währungen")), zeilen, Listenformat::CSV_deutsch),
              u"1,5 Meter (SI-Einheit);Einheit;Land;Kursdatum\r\n"
              u"1;Meter;SI-Einheit;\r\n"
              // Currencies are computed in double precision.
              u"3,3333333333333335;\"Fuß; \"\"alt\"\"\";Deutschland, Baden;09.05.2025\r\n"
              u"unbekannt;Leer;<Sonstige>;Kurs unbekannt\r\n");
}

TEST(ListExportTest, JsonHasOneObjectPerUnitWithTheNumberAsANumber) {
    const ObjektListe l = Einheiten(QStringLiteral("Währungen"), {QStringLiteral("1")});
    const QString json =
        Liste_als_Text(Kopf(QStringLiteral("Währungen")),
                       Listenzeilen(l, Sondergebiet::Waehrungen, true), Listenformat::JSON);
    QJsonParseError fehler;
    const QJsonDocument d = QJsonDocument::fromJson(json.toUtf8(), &fehler);
    ASSERT_EQ(fehler.error, QJsonParseError::NoError) << json.toStdString();
    const QJsonObject o = d.object();
    EXPECT_EQ(o[u"gebiet"].toString(), u"Währungen");
    EXPECT_EQ(o[u"eingabe"].toString(), u"1,5");
    EXPECT_EQ(o[u"einheit"].toString(), u"Meter");
    const QJsonArray e = o[u"ergebnisse"].toArray();
    ASSERT_EQ(e.size(), 3);
    EXPECT_EQ(e[1][u"einheit"].toString(), u"Fuß; \"alt\"");
    EXPECT_TRUE(e[1][u"wert"].isDouble());
    EXPECT_DOUBLE_EQ(e[1][u"wert"].toDouble(), 1 / 0.3);
    EXPECT_EQ(e[1][u"text"].toString(), u"3,333333E+0000");
    EXPECT_EQ(e[1][u"kursdatum"].toString(), u"09.05.2025");
    EXPECT_TRUE(e[2][u"wert"].isNull());
    EXPECT_EQ(e[2][u"text"].toString(), u"unbekannt");
}

TEST(ListExportTest, HtmlEscapesTextAndNamesTheValue) {
    const ObjektListe l = Einheiten(QStringLiteral("Länge"), {QStringLiteral("1")});
    const QString html =
        Liste_als_Text(Kopf(QStringLiteral("Länge")), Listenzeilen(l, Sondergebiet::Laenge, false),
                       Listenformat::HTML);
    EXPECT_TRUE(html.startsWith(u"<!DOCTYPE html>")) << html.toStdString();
    EXPECT_TRUE(html.contains(u"<meta charset=\"utf-8\">"));
    EXPECT_TRUE(html.contains(u"<title>Länge: 1,5 Meter (SI-Einheit)</title>"));
    EXPECT_TRUE(html.contains(
        u"<tr><td>3,3333333333333333</td><td>Fuß; &quot;alt&quot;</td><td>Deutschland, "
        u"Baden</td></tr>"));
    EXPECT_TRUE(html.contains(u"<td>&lt;Sonstige&gt;</td>"));
    EXPECT_TRUE(html.trimmed().endsWith(u"</html>"));
}

} // namespace
