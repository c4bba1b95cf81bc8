// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/dispatch.h"
#include "database/records.h"
#include "test_env.h"

#include <QFile>
#include <map>

#include <gtest/gtest.h>

using namespace talvero;

namespace {

// For every question "source|date|hh:mm|target" (source and target an IANA zone or
// "UTC"), the wall-clock time in the target and how many days it lies after the source
// date, read from Python's zoneinfo over the system's time-zone database.
const char* const Zonenleser = R"PY(
import sys
from datetime import datetime, timezone
from zoneinfo import ZoneInfo
def zone(name):
    return timezone.utc if name == "UTC" else ZoneInfo(name)
for line in sys.stdin:
    src, day, hm, dst = line.strip().split("|")
    local = datetime.fromisoformat(day + "T" + hm).replace(tzinfo=zone(src))
    there = local.astimezone(zone(dst))
    print("%02d:%02d|%d" % (there.hour, there.minute, (there.date() - local.date()).days))
)PY";

QStringList Python_fragen(const QStringList& fragen) {
    return talvero::test::Python_ausfuehren(Zonenleser, {}, fragen);
}

// "15:00|1" as the window shows it.
QString Erwartet(const QString& antwort) {
    const QStringList f = antwort.split(u'|');
    const int tage = f.value(1).toInt();
    if (tage == 1)
        return f.value(0) + u" nä. Tag"_qs;
    if (tage == -1)
        return f.value(0) + u" Vortag"_qs;
    if (tage != 0)
        return f.value(0) + u" %1%2 Tage"_qs.arg(tage > 0 ? u"+" : u"").arg(tage);
    return f.value(0);
}

class WorldTimeAtDate : public testing::Test {
protected:
    void SetUp() override {
        QFile f(QStringLiteral(TALVERO_SOURCE_DIR "/data/database/WELTZEIT.tsv"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList zeilen = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < zeilen.size(); ++i)
            eintraege_.push_back({Ausgabetext_aus_Zeile(zeilen[i]), qint32(i), {}, {}});
    }

    int Zeile(const QString& name) const {
        for (std::size_t i = 0; i < eintraege_.size(); ++i)
            if (eintraege_[i].Ausgabetext.Einheit == name)
                return int(i);
        ADD_FAILURE() << "no line " << qPrintable(name);
        return 0;
    }

    Umrechnungsergebnis Rechnen(const QString& quelle, QDate tag, const QString& zeit) const {
        Umrechnungsauftrag a;
        a.Gebietname = u"Weltzeit"_qs;
        a.Eingabe = zeit;
        a.Eintraege = &eintraege_;
        a.Quellindex = Zeile(quelle);
        a.Datum = tag;
        return Umrechnen(a);
    }

    ObjektListe eintraege_;
};

// Every line with a zone at 24 instants of 2026 (the 1st at 03:00 and the 15th at 21:45
// UTC of every month), and historic days: Berlin's double summer time of 1945 and 1947,
// the summer time of 1946, and Samoa's jump across the date line at the end of 2011.
TEST_F(WorldTimeAtDate, EveryZoneAgreesWithTheTimeZoneDatabase) {
    struct Zeitpunkt {
        QString quelle; // unit name of the source
        QString zone;   // its zone for Python
        QDate tag;
        QString zeit;
    };
    std::vector<Zeitpunkt> zeitpunkte;
    for (int monat = 1; monat <= 12; ++monat) {
        zeitpunkte.push_back(
            {u"Koordinierte Weltzeit"_qs, u"UTC"_qs, QDate(2026, monat, 1), u"03:00"_qs});
        zeitpunkte.push_back(
            {u"Koordinierte Weltzeit"_qs, u"UTC"_qs, QDate(2026, monat, 15), u"21:45"_qs});
    }
    for (const int jahr : {1945, 1946, 1947})
        zeitpunkte.push_back({u"Berlin"_qs, u"Europe/Berlin"_qs, QDate(jahr, 6, 1), u"12:00"_qs});
    zeitpunkte.push_back({u"Apia"_qs, u"Pacific/Apia"_qs, QDate(2011, 12, 29), u"10:00"_qs});
    zeitpunkte.push_back({u"Apia"_qs, u"Pacific/Apia"_qs, QDate(2011, 12, 31), u"10:00"_qs});
    zeitpunkte.push_back(
        {u"Koordinierte Weltzeit"_qs, u"UTC"_qs, QDate(2011, 12, 30), u"11:00"_qs});

    std::vector<int> mit_Zone;
    for (std::size_t i = 0; i < eintraege_.size(); ++i)
        if (!eintraege_[i].Ausgabetext.Zeitzone.isEmpty())
            mit_Zone.push_back(int(i));
    ASSERT_GT(mit_Zone.size(), 200u) << "the shipped cities carry their zones";

    QStringList fragen;
    for (const Zeitpunkt& z : zeitpunkte)
        for (const int i : mit_Zone)
            fragen << z.zone + u'|' + z.tag.toString(Qt::ISODate) + u'|' + z.zeit + u'|' +
                          eintraege_[std::size_t(i)].Ausgabetext.Zeitzone;
    const QStringList antworten = Python_fragen(fragen);
    ASSERT_EQ(antworten.size(), fragen.size());

    qsizetype n = 0;
    for (const Zeitpunkt& z : zeitpunkte) {
        const Umrechnungsergebnis r = Rechnen(z.quelle, z.tag, z.zeit);
        ASSERT_TRUE(r.Berechnet) << (r.Meldungen.empty() ? "" : qPrintable(r.Meldungen[0].text));
        for (const int i : mit_Zone) {
            EXPECT_EQ(r.Ergebnisse.at(std::size_t(i)).fliess.text(), Erwartet(antworten[n]))
                << qPrintable(fragen[n]);
            ++n;
        }
    }
}

// A few instants written out, so that a wrong reader in the test cannot hide a fault:
// Berlin's double summer time (UTC+3) on 1 June 1947, New York's summer time, and
// Samoa, which skipped 30 December 2011.
TEST_F(WorldTimeAtDate, KnownInstants) {
    const Umrechnungsergebnis r1947 =
        Rechnen(u"Koordinierte Weltzeit"_qs, QDate(1947, 6, 1), u"12:00"_qs);
    ASSERT_TRUE(r1947.Berechnet);
    EXPECT_EQ(r1947.Ergebnisse.at(std::size_t(Zeile(u"Berlin"_qs))).fliess.text(), u"15:00"_qs);
    const Umrechnungsergebnis sommer = Rechnen(u"Berlin"_qs, QDate(2026, 7, 1), u"12:00"_qs);
    ASSERT_TRUE(sommer.Berechnet);
    EXPECT_EQ(sommer.Ergebnisse.at(std::size_t(Zeile(u"New York"_qs))).fliess.text(), u"06:00"_qs);
    EXPECT_EQ(sommer.Ergebnisse.at(std::size_t(Zeile(u"Koordinierte Weltzeit"_qs))).fliess.text(),
              u"10:00"_qs);
    EXPECT_EQ(sommer.Stand, u"Zeiten am 01.07.2026"_qs);
    EXPECT_EQ(sommer.Regeln.at(std::size_t(Zeile(u"Berlin"_qs))),
              u"Europe/Berlin am 01.07.2026: UTC+02:00, Sommerzeit"_qs);
    const Umrechnungsergebnis winter = Rechnen(u"Berlin"_qs, QDate(2026, 1, 15), u"12:00"_qs);
    ASSERT_TRUE(winter.Berechnet);
    EXPECT_EQ(winter.Ergebnisse.at(std::size_t(Zeile(u"New York"_qs))).fliess.text(), u"06:00"_qs);
    EXPECT_EQ(winter.Ergebnisse.at(std::size_t(Zeile(u"Koordinierte Weltzeit"_qs))).fliess.text(),
              u"11:00"_qs);
    // 10:00 on 29.12.2011 in Apia (UTC-10) is 20:00 UTC; two days later (UTC+14) it is
    // 20:00 UTC of the day before.
    const Umrechnungsergebnis vorher = Rechnen(u"Apia"_qs, QDate(2011, 12, 29), u"10:00"_qs);
    const Umrechnungsergebnis nachher = Rechnen(u"Apia"_qs, QDate(2011, 12, 31), u"10:00"_qs);
    ASSERT_TRUE(vorher.Berechnet && nachher.Berechnet);
    const auto utc = std::size_t(Zeile(u"Koordinierte Weltzeit"_qs));
    EXPECT_EQ(vorher.Ergebnisse.at(utc).fliess.text(), u"20:00"_qs);
    EXPECT_EQ(nachher.Ergebnisse.at(utc).fliess.text(), u"20:00 Vortag"_qs);
}

// A line without a zone keeps its fixed offset at any date and says so; without a date
// every line keeps its fixed offset as before.
TEST_F(WorldTimeAtDate, LinesWithoutZoneKeepTheirOffset) {
    const Umrechnungsergebnis r =
        Rechnen(u"Koordinierte Weltzeit"_qs, QDate(2026, 7, 1), u"12:00"_qs);
    ASSERT_TRUE(r.Berechnet);
    const auto mez = std::size_t(Zeile(u"Mitteleuropäische Zeit"_qs));
    EXPECT_EQ(r.Ergebnisse.at(mez).fliess.text(), u"13:00"_qs);
    EXPECT_EQ(r.Regeln.at(mez), u"fester Versatz UTC+01:00 (ohne Zeitzone, ohne Sommerzeit)"_qs);
    const auto plus14 = std::size_t(Zeile(u"Zone UTC+14"_qs));
    EXPECT_EQ(r.Ergebnisse.at(plus14).fliess.text(), u"02:00 nä. Tag"_qs);

    const Umrechnungsergebnis ohne = Rechnen(u"Koordinierte Weltzeit"_qs, QDate(), u"12:00"_qs);
    ASSERT_TRUE(ohne.Berechnet);
    EXPECT_EQ(ohne.Ergebnisse.at(std::size_t(Zeile(u"Berlin"_qs))).fliess.text(), u"13:00"_qs);
    EXPECT_TRUE(ohne.Stand.isEmpty());
    EXPECT_TRUE(ohne.Regeln.empty());
}

} // namespace
