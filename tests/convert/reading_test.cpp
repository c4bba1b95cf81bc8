// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/numbers.h"
#include "convert/dispatch.h"

#include <QFile>
#include <gtest/gtest.h>
#include <locale>
#include <sstream>

using namespace talvero;

namespace {

struct Lesefall {
    std::string name;
    QString text;
    std::optional<long double> wert;
    bool mehrdeutig = false;
    friend void PrintTo(const Lesefall& c, std::ostream* os) { *os << c.name; }
};

// "\u00A0", "\t" and "\n" in the table stand for the characters.
QString Entschluesselt(const QString& feld) {
    QString out;
    for (qsizetype i = 0; i < feld.size(); ++i) {
        if (feld[i] != u'\\' || i + 1 >= feld.size()) {
            out += feld[i];
            continue;
        }
        const QChar c = feld[++i];
        if (c == u't') {
            out += u'\t';
        } else if (c == u'n') {
            out += u'\n';
        } else if (c == u'u') {
            out += QChar(feld.mid(i + 1, 4).toUShort(nullptr, 16));
            i += 4;
        } else {
            out += c;
        }
    }
    return out;
}

long double C_Zahl(const QString& text) {
    std::istringstream in(text.toStdString());
    in.imbue(std::locale::classic());
    long double v = 0;
    in >> v;
    return v;
}

std::vector<Lesefall> Tabelle() {
    std::vector<Lesefall> faelle;
    QFile f(QStringLiteral(TALVERO_TEST_DATA "/german_numbers.tsv"));
    if (!f.open(QIODevice::ReadOnly))
        return faelle;
    for (const QString& zeile : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (zeile.isEmpty() || zeile.startsWith(u'#'))
            continue;
        const QStringList feld = zeile.split(u'\t');
        Lesefall c;
        c.name = feld.value(0).toStdString();
        c.text = Entschluesselt(feld.value(1));
        if (feld.value(2) != u"Fehler")
            c.wert = C_Zahl(feld.value(2));
        c.mehrdeutig = feld.value(3) == u"mehrdeutig";
        faelle.push_back(c);
    }
    return faelle;
}

class GermanReadingTest : public testing::TestWithParam<Lesefall> {};

TEST_P(GermanReadingTest, ReadsExactlyItsTableEntry) {
    const Lesefall& c = GetParam();
    const std::optional<Gelesener_Wert> w = Wert_lesen(c.text);
    if (!c.wert) {
        EXPECT_FALSE(w) << "read as " << static_cast<double>(w->Wert);
        return;
    }
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Wert, *c.wert);
    EXPECT_EQ(w->Mehrdeutig, c.mehrdeutig);
    // The plain form reads back to the same value.
    EXPECT_EQ(C_Zahl(w->Normalform), *c.wert);
}

INSTANTIATE_TEST_SUITE_P(Table, GermanReadingTest, testing::ValuesIn(Tabelle()),
                         [](const auto& fall) { return fall.param.name; });

TEST(GermanReadingTest, TheTableIsThere) {
    // A missing or mangled file must not pass as an empty table.
    const auto faelle = Tabelle();
    ASSERT_GE(faelle.size(), 60u);
    EXPECT_TRUE(std::ranges::any_of(faelle, [](const Lesefall& c) { return !c.wert; }));
    EXPECT_TRUE(std::ranges::any_of(faelle, [](const Lesefall& c) { return c.mehrdeutig; }));
}

TEST(GermanReadingTest, TheNoteSaysBothReadings) {
    EXPECT_EQ(Lesehinweis(*Wert_lesen(u"1.234")), u"gelesen als 1,234, nicht 1234");
    EXPECT_EQ(Lesehinweis(*Wert_lesen(u"\u22121.500")), u"gelesen als -1,500, nicht -1500");
    EXPECT_EQ(Lesehinweis(*Wert_lesen(u"1.234,5")), QString());
    EXPECT_EQ(Lesehinweis(*Wert_lesen(u"1,234")), QString());
}

ObjektListe Zwei_Einheiten() {
    ObjektListe l(2);
    l[0].Ausgabetext.Einheit = QStringLiteral("Kilometer");
    l[0].Ausgabetext.Mult = 1000;
    l[1].Ausgabetext.Einheit = QStringLiteral("Meter");
    l[1].Ausgabetext.Mult = 1;
    l[1].Position_in_Datei = 1;
    return l;
}

TEST(GermanReadingTest, ConversionsReadGermanFormsAndNoteTheAmbiguousOne) {
    const ObjektListe l = Zwei_Einheiten();
    Umrechnungsauftrag a{
        QStringLiteral("Länge"), QStringLiteral("1.234,5"), &l, 0, {}, {}, nullptr};
    Umrechnungsergebnis r = Umrechnen(a);
    ASSERT_TRUE(r.Berechnet);
    EXPECT_EQ(r.Ergebnisse[1].fliess.text(), u"1.234.500,0000");
    EXPECT_TRUE(r.Lesehinweis.isEmpty());

    a.Eingabe = QStringLiteral("1.234");
    r = Umrechnen(a);
    ASSERT_TRUE(r.Berechnet);
    EXPECT_EQ(r.Ergebnisse[1].fliess.text(), u"1.234,0000000");
    EXPECT_EQ(r.Lesehinweis, u"gelesen als 1,234, nicht 1234");

    // The decimal number of the fractions area reads the same way.
    a.Gebietname = QStringLiteral("Brüche");
    a.Eingabe = QStringLiteral("1.250");
    a.Quellindex = 1;
    r = Umrechnen(a);
    ASSERT_TRUE(r.Berechnet);
    EXPECT_EQ(r.Ergebnisse[0].fliess.text(), u"1 1/4");
    EXPECT_EQ(r.Lesehinweis, u"gelesen als 1,250, nicht 1250");
}

} // namespace
