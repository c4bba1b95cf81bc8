// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/numbers.h"
#include "database/countries.h"
#include "database/loader.h"
#include "database/records.h"
#include "database/textcodec.h"
#include "shipped_db.h"
#include "test_env.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::test;

namespace {

// Field limits of a unit line (1-based field number, most characters).
constexpr std::pair<int, int> kLimits[] = {{3, 5},   {7, 20},  {8, 34},  {10, 33}, {11, 32},
                                           {12, 27}, {13, 40}, {14, 21}, {15, 17}, {17, 15}};

// Order of the unit names in a file: upper-cased character by character (ß stays ß),
// Windows-1252 bytes compared unsigned.
QByteArray sortKey(const QString& name) {
    QString upper = name.left(34);
    for (QChar& c : upper)
        c = c.toUpper();
    return toAnsi(upper);
}

// True for a factor such as 0,333333333 or 1.84013072833333E-6: a repeating decimal
// cut after a few periods, which shows in the last displayed digits. Such factors must
// carry the full precision of the number type (about 20 digits).
bool cutRepeatingDecimal(const QString& factor) {
    const QString t = Tausche(factor, u',', u'.');
    const qsizetype point = t.indexOf(u'.');
    if (point < 0)
        return false;
    const qsizetype e = t.indexOf(u'E', point, Qt::CaseInsensitive);
    const QString fraction = t.mid(point + 1, e < 0 ? -1 : e - point - 1);
    QString significant = t.left(point) + fraction;
    significant.remove(u'-').remove(u'+');
    while (significant.startsWith(u'0'))
        significant.remove(0, 1);
    if (significant.size() < 9 || significant.size() >= 19)
        return false;
    const QString body = fraction.chopped(1);
    for (int period = 1; period <= 6; ++period) {
        const QString pattern = body.right(period);
        if (body.size() < 3 * period || pattern.count(u'0') == period ||
            pattern.count(u'9') == period)
            continue;
        // The last digit continues the period, rounded or not.
        const int next = pattern.at(0).digitValue();
        const int last = fraction.back().digitValue();
        if (body.endsWith(pattern.repeated(3)) && (last == next || last == next + 1))
            return true;
    }
    return false;
}

class ShippedDatabaseTest : public testing::Test {
protected:
    std::vector<Ausgeliefertes_Gebiet> areas = Ausgelieferte_Gebiete();
    QStringList countries = Ausgelieferte_Laender();
};

TEST_F(ShippedDatabaseTest, EveryAreaHasReadableUnits) {
    ASSERT_FALSE(areas.empty());
    QStringList names;
    for (const auto& a : areas) {
        names << a.gruppe.Gebietname;
        EXPECT_FALSE(a.zeilen.isEmpty()) << qPrintable(a.gruppe.Gebietname);
        EXPECT_FALSE(a.gruppe.Dateiname.isEmpty());
    }
    for (const char16_t* needed : {u"Länge", u"Temperatur"})
        EXPECT_TRUE(names.contains(QString::fromUtf16(needed)));
}

TEST_F(ShippedDatabaseTest, AreaTableIsInInsertionOrder) {
    for (std::size_t i = 1; i < areas.size(); ++i)
        EXPECT_LE(areas[i - 1].gruppe.Gebietname.toUpper(), areas[i].gruppe.Gebietname.toUpper())
            << qPrintable(areas[i].gruppe.Gebietname);
}

TEST_F(ShippedDatabaseTest, EveryLineIsWellFormed) {
    for (const auto& a : areas) {
        for (qsizetype n = 0; n < a.zeilen.size(); ++n) {
            const QStringList f = a.zeilen[n].split(u'\t');
            const QString where = a.gruppe.Gebietname + u" Zeile "_qs + QString::number(n + 1);
            // The 19 fields with source, kind and derivation; a world-time line may add its
            // time zone.
            ASSERT_GE(f.size(), Feldanzahl_mit_Quelle) << qPrintable(where);
            ASSERT_LE(f.size(), Feld_Zeitzone) << qPrintable(where);
            EXPECT_TRUE(Zahl_lesen(f[8]).has_value())
                << qPrintable(where) << " Faktor " << qPrintable(f[8]);
            EXPECT_FALSE(cutRepeatingDecimal(f[8]))
                << qPrintable(where) << " Faktor " << qPrintable(f[8]);
            for (const auto& [field, most] : kLimits)
                EXPECT_LE(f[field - 1].size(), most)
                    << qPrintable(where) << " Feld " << field << ": " << qPrintable(f[field - 1]);
            EXPECT_FALSE(f[1].isEmpty()) << qPrintable(where);
            EXPECT_TRUE(f[15] == u"j" || f[15] == u"n") << qPrintable(where);
            EXPECT_TRUE(f[17] == u"j" || f[17] == u"n") << qPrintable(where);
        }
    }
}

TEST_F(ShippedDatabaseTest, UnitsAreUniqueAndInNameOrder) {
    for (const auto& a : areas) {
        QSet<QString> seen;
        QByteArray previous;
        for (const QString& line : a.zeilen) {
            const Typ_Ausgabetext t = Ausgabetext_aus_Zeile(line);
            const QString key = t.Einheit + u'\t' + t.Land_Name;
            EXPECT_FALSE(seen.contains(key))
                << qPrintable(a.gruppe.Gebietname) << ": twice " << qPrintable(key);
            seen.insert(key);
            if (!Sondergebiet_mit_festen_Positionen(a.gruppe.Gebietname)) {
                EXPECT_LE(previous, sortKey(t.Einheit))
                    << qPrintable(a.gruppe.Gebietname) << ": " << qPrintable(t.Einheit) << " after "
                    << qPrintable(fromAnsi(previous));
                previous = sortKey(t.Einheit);
            }
        }
    }
}

TEST_F(ShippedDatabaseTest, CountriesMatchTheCountryFile) {
    ASSERT_FALSE(countries.isEmpty());
    QSet<QString> used;
    for (const auto& a : areas)
        for (const QString& line : a.zeilen)
            used.insert(Ausgabetext_aus_Zeile(line).Land_Name);
    QSet<QString> listed;
    for (const QString& line : countries) {
        const QStringList f = line.split(u'\t');
        ASSERT_GE(f.size(), 4) << qPrintable(line);
        listed.insert(f[0]);
        // The group of the user's own units is always listed, so that an own unit in a
        // hideable area is shown even when the shipped database has none.
        const bool mitEinheiten = used.contains(f[0]) || f[0] == u"Eigene Einheit";
        EXPECT_EQ(f[3] == u"j", mitEinheiten)
            << qPrintable(f[0]) << ": field 4 must be \"j\" exactly when it has units";
    }
    for (const QString& c : used)
        EXPECT_TRUE(listed.contains(c)) << "not in the country file: " << qPrintable(c);
}

// Countries are named alike in every file: a unit's country (field 5 of every data file)
// and a country of the dialling table are found in the country file, so that renaming a
// country in one file only cannot go unnoticed. The dialling table also lists
// territories the country file does not carry; they keep their usual German names.
TEST_F(ShippedDatabaseTest, EveryFileNamesCountriesAsTheCountryFileDoes) {
    QSet<QString> listed;
    for (const QString& line : countries)
        listed.insert(line.section(u'\t', 0, 0));
    ASSERT_GT(listed.size(), 200);
    for (const auto& a : areas)
        for (const QString& line : a.zeilen) {
            const QString land = Ausgabetext_aus_Zeile(line).Land_Name;
            EXPECT_TRUE(listed.contains(land))
                << qPrintable(a.gruppe.Gebietname) << ": " << qPrintable(land);
        }

    const QSet<QString> nurVorwahl{u"Åland"_qs,
                                   u"Amerikanische Jungferninseln"_qs,
                                   u"Antarktis (australische Stationen)"_qs,
                                   u"Bonaire"_qs,
                                   u"Kosovo"_qs,
                                   u"Montenegro"_qs,
                                   u"Niue"_qs,
                                   u"Palästinensische Gebiete"_qs,
                                   u"Pitcairninseln"_qs,
                                   u"Saba"_qs,
                                   u"Saint-Barthélemy"_qs,
                                   u"Saint-Martin"_qs,
                                   u"Sint Eustatius"_qs,
                                   u"Sint Maarten"_qs,
                                   u"Spitzbergen"_qs,
                                   u"Südgeorgien und die Südlichen Sandwichinseln"_qs,
                                   u"Südsudan"_qs,
                                   u"Tokelau"_qs,
                                   u"Tristan da Cunha"_qs,
                                   u"Wallis und Futuna"_qs,
                                   u"Westsahara"_qs};
    const QStringList vorwahlen = Ausgelieferte_Referenzdatei(u"STOFFW14.NFO1"_qs);
    ASSERT_GT(vorwahlen.size(), 200);
    for (qsizetype i = 1; i < vorwahlen.size(); ++i) { // line 1 holds the captions
        const QString land = vorwahlen[i].section(u'\t', 0, 0);
        EXPECT_TRUE(listed.contains(land) != nurVorwahl.contains(land))
            << "STOFFW14: " << qPrintable(land);
    }
    for (const QString& heute :
         {u"Ecuador"_qs, u"Saint Vincent und die Grenadinen"_qs, u"Saudi-Arabien"_qs,
          u"Marshallinseln"_qs, u"Weihnachtsinsel"_qs, u"Norfolkinsel"_qs, u"Réunion"_qs,
          u"São Tomé und Príncipe"_qs, u"Cookinseln"_qs, u"Eswatini"_qs, u"Nordmazedonien"_qs,
          u"Belarus"_qs, u"Demokratische Republik Kongo"_qs, u"Serbien"_qs, u"Curaçao"_qs})
        EXPECT_TRUE(listed.contains(heute)) << qPrintable(heute);
}

// The settings keep one character per line of the country file: a renamed country keeps
// its line, and a new one is added at the end.
TEST_F(ShippedDatabaseTest, RenamedCountriesKeepTheirLines) {
    const QStringList alle = Laenderlisten_aus_Zeilen(countries).Alle_Laender;
    EXPECT_EQ(alle.indexOf(u"Belarus"_qs), 28);
    EXPECT_EQ(alle.indexOf(u"Ecuador"_qs), 58);
    EXPECT_EQ(alle.indexOf(u"Demokratische Republik Kongo"_qs), 120);
    EXPECT_EQ(alle.indexOf(u"Eswatini"_qs), 218);
    EXPECT_EQ(alle.indexOf(u"Weihnachtsinsel"_qs), 245);
    EXPECT_EQ(alle.indexOf(u"Zypern"_qs), 248);
    EXPECT_EQ(alle.indexOf(u"Serbien"_qs), 249);
    EXPECT_EQ(alle.indexOf(u"Curaçao"_qs), 250);

    const auto weltzeit = std::find_if(areas.begin(), areas.end(), [](const auto& a) {
        return a.gruppe.Gebietname == u"Weltzeit"_qs;
    });
    ASSERT_NE(weltzeit, areas.end());
    QMap<QString, QString> land;
    for (const QString& line : weltzeit->zeilen) {
        const Typ_Ausgabetext t = Ausgabetext_aus_Zeile(line);
        land.insert(t.Einheit, t.Land_Name);
    }
    EXPECT_EQ(land.value(u"Belgrad"_qs), u"Serbien"_qs);
    EXPECT_EQ(land.value(u"Willemstad"_qs), u"Curaçao"_qs);
    EXPECT_EQ(land.value(u"Skopje"_qs), u"Nordmazedonien"_qs);
}

// The choice for technical use keeps the first three entries of the database's
// countries: the unit groups that no technical user wants to lose lead the file.
TEST_F(ShippedDatabaseTest, TechnicalUseKeepsTheUnitGroups) {
    const auto [an, aus] =
        Technische_Verwendung(Laenderlisten_aus_Zeilen(countries).Laender_in_Datenbank);
    EXPECT_EQ(an, (QStringList{u"SI-Einheit"_qs, u"Internationale Einheit"_qs, u"Eigene Einheit"_qs,
                               u"Deutschland"_qs, u"Englisches System"_qs, u"Großbritannien"_qs,
                               u"USA"_qs}));
    EXPECT_TRUE(aus.contains(u"Frankreich"_qs));
}

// After "Technische Verwendung" the length list keeps foot, inch, yard and mile: the count
// is taken from the source file, the list from the loader over the packed file.
TEST_F(ShippedDatabaseTest, TechnicalUseKeepsFootInchYardAndMile) {
    QFile quelle(QStringLiteral(TALVERO_SOURCE_DIR "/data/database/LAENGE.tsv"));
    ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
    const QSet<QString> technisch{
        u"SI-Einheit"_qs,  u"Internationale Einheit"_qs, u"Eigene Einheit"_qs,
        u"Deutschland"_qs, u"Englisches System"_qs,      u"Großbritannien"_qs,
        u"USA"_qs};
    int erwartet = 0;
    for (const QString& zeile : QString::fromUtf8(quelle.readAll()).split(u'\n'))
        if (!zeile.isEmpty() && technisch.contains(zeile.section(u'\t', 4, 4)))
            ++erwartet;

    const auto laenge = std::find_if(areas.begin(), areas.end(), [](const auto& a) {
        return a.gruppe.Gebietname == u"Länge"_qs;
    });
    ASSERT_NE(laenge, areas.end());
    Testumgebung env;
    env.Datenordner_schreiben({u"Länge\tLAENGE\tMeter"_qs}, {u"*"_qs},
                              {{u"LAENGE"_qs, laenge->zeilen}});
    Ausblendungen ausblendungen;
    const auto an =
        Technische_Verwendung(Laenderlisten_aus_Zeilen(countries).Laender_in_Datenbank).first;
    const Ladeergebnis r = Werte_Datei_in_ObjektListe(
        {{u"Länge"_qs, u"LAENGE"_qs, u"Meter"_qs}, an, false, u"Alphabet"_qs}, ausblendungen);
    EXPECT_EQ(static_cast<int>(r.Eintraege.size()), erwartet);
    EXPECT_GT(erwartet, 80);
    QStringList namen;
    for (const auto& e : r.Eintraege)
        namen << e.Ausgabetext.Einheit;
    for (const QString& einheit : {u"Fuß"_qs, u"Zoll"_qs, u"Yard"_qs, u"Meile"_qs})
        EXPECT_TRUE(namen.contains(einheit)) << qPrintable(einheit);
    EXPECT_FALSE(namen.contains(u"Actus"_qs));
}

TEST(ShippedSourcesTest, SourcesAreWindows1252) {
    // Packing turns what the code page lacks into "?": catch it in the sources.
    for (const QString& dir : {u"database"_qs, u"program"_qs}) {
        const QString folder = QStringLiteral(TALVERO_SOURCE_DIR "/data/") + dir;
        for (const QString& name : QDir(folder).entryList(QDir::Files)) {
            QFile f(folder + u'/' + name);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(f.readAll());
            EXPECT_EQ(fromAnsi(toAnsi(text)), text) << qPrintable(name);
        }
    }
}

} // namespace

namespace {

// Two builds of the same tree give byte-identical shipped files.
TEST(ShippedSourcesTest, PackingTwiceGivesTheSameBytes) {
    const QString pack = QStringLiteral(TALVERO_BUILD_PROGRAM_DIR "/tools/talvero-pack");
    QTemporaryDir a;
    QTemporaryDir b;
    for (const QTemporaryDir* ziel : {&a, &b}) {
        QProcess p;
        p.start(pack, {QStringLiteral(TALVERO_SOURCE_DIR "/data"), ziel->path()});
        ASSERT_TRUE(p.waitForFinished(120000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    QDirIterator it(a.path(), QDir::Files, QDirIterator::Subdirectories);
    int dateien = 0;
    while (it.hasNext()) {
        const QString datei = it.next();
        const QString gegenstueck = b.path() + datei.mid(a.path().size());
        QFile x(datei);
        QFile y(gegenstueck);
        ASSERT_TRUE(x.open(QIODevice::ReadOnly) && y.open(QIODevice::ReadOnly))
            << qPrintable(gegenstueck);
        EXPECT_EQ(x.readAll(), y.readAll()) << qPrintable(datei);
        ++dateien;
    }
    EXPECT_GT(dateien, 50);
}

} // namespace
