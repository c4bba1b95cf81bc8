// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands.h"
#include "app_env.h"
#include "currency_fixture.h"
#include "editing/password.h"
#include "rates/rates_import.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace talvero;
using namespace talvero::test;

namespace {

QStringList Namen(const TMyWindow& w) {
    QStringList out;
    for (const auto& e : w.sitzung().Objekte())
        out << e.Ausgabetext.Einheit;
    return out;
}

const Typ_Ausgabetext& Eintrag(const TMyWindow& w, const QString& name) {
    const auto& liste = w.sitzung().Objekte();
    const auto e =
        std::ranges::find(liste, name, [](const auto& o) { return o.Ausgabetext.Einheit; });
    if (e == liste.end())
        throw std::runtime_error("no such unit");
    return e->Ausgabetext;
}

// Types the password into the query once it is shown.
void Passwort_tippen(const QString& text, int versuche = 200) {
    QTimer::singleShot(versuche == 200 ? 0 : 10, [text, versuche] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (d && d->objectName() == u"TPasswordDlg" && d->isVisible()) {
            d->findChild<QLineEdit*>(u"Password"_qs)->setText(text);
            d->findChild<QPushButton*>(u"OKBtn"_qs)->click();
        } else if (versuche > 0) {
            Passwort_tippen(text, versuche - 1);
        } else {
            ADD_FAILURE() << "no password query";
        }
    });
}

// A locked installation with "Währungen" shown in the order by size; the currencies'
// factors before: yen 0.008, rial 0.24, lev 0.511, dollar 0.9, pound 0.95, euro 1.
std::unique_ptr<TMyWindow> Waehrungen_zeigen(Fensterumgebung& f) {
    Waehrungen_schreiben(f.env);
    QFile::remove(f.env.datenordner() + u"STOFFW.DAT1"_qs);
    if (!Passwort_anlegen(u"Geheim"_qs))
        ADD_FAILURE() << "password file";
    auto w = f.Fenster_starten();
    w->findChild<QComboBox*>(u"ComboBox2"_qs)->setCurrentIndex(1);
    w->Gebiet_wechseln();
    w->Nach_Groesse_sortieren();
    f.Meldungstexte();
    return w;
}

void Importieren(TMyWindow& w) {
    w.findChild<QAction*>(u"WechselkurseAktualisieren1"_qs)->trigger();
    QCoreApplication::processEvents();
}

TEST(RatesWindowTest, ImportShowsTheSummaryAndTheNewRatesWithTheCurrencyKept) {
    Fensterumgebung f;
    auto w = Waehrungen_zeigen(f);
    ASSERT_EQ(Namen(*w), (QStringList{u"Yen"_qs, u"Saudi-Rial"_qs, u"Lew"_qs, u"US-Dollar"_qs,
                                      u"Pfund Sterling"_qs, u"Euro"_qs}));
    w->Zeile_waehlen(4);
    Testumrechner fake;
    w->sitzung().Umrechner_setzen(std::ref(fake));
    w->sitzung().Automatisch_setzen(true);
    w->findChild<QLineEdit*>(u"Edit_Eingabe"_qs)->setText(u"2"_qs);
    const int aufrufe = fake.aufrufe;
    int gewaehlt = 0;
    w->Kursdateiwahl_setzen([&] {
        ++gewaehlt;
        return Kursdatei("eurofxref-daily.xml");
    });

    Passwort_tippen(u"Geheim"_qs);
    Importieren(*w);

    EXPECT_EQ(gewaehlt, 1);
    const QStringList meldungen = f.Meldungstexte();
    ASSERT_EQ(meldungen.size(), 1) << qPrintable(meldungen.join(u'|'));
    EXPECT_TRUE(meldungen[0].startsWith(u"Die Wechselkurse vom 09.05.2025 wurden übernommen: 3 "
                                        u"Kurse aus der Datei, 1 daraus abgeleitete Kurse."_qs))
        << qPrintable(meldungen[0]);

    // The pound (1 / 0.8477) now stands above the euro and is still the current unit.
    EXPECT_EQ(Namen(*w), (QStringList{u"Yen"_qs, u"Saudi-Rial"_qs, u"Lew"_qs, u"US-Dollar"_qs,
                                      u"Euro"_qs, u"Pfund Sterling"_qs}));
    EXPECT_EQ(w->Aktuelle_Zeile(), 5);
    const Typ_Ausgabetext& dollar = Eintrag(*w, u"US-Dollar"_qs);
    EXPECT_NEAR(static_cast<double>(dollar.Mult), 1 / 1.1252, 1e-15);
    EXPECT_EQ(dollar.Uebersetzung, u"09.05.2025 (EZB-Referenzkurs)"_qs);
    EXPECT_NEAR(static_cast<double>(Eintrag(*w, u"Pfund Sterling"_qs).Mult), 1 / 0.8477, 1e-14);
    // Computing by itself is on, so the new factors are computed at once.
    EXPECT_GT(fake.aufrufe, aufrufe);
    EXPECT_TRUE(w->sitzung().Rechenmodus());
}

struct Ablehnung {
    const char* fall;
    QString passwort;
    const char* datei; // "ANDERE": a file that is no rates file; "": the choice cancelled
    bool gewaehlt;     // the file choice was offered
    QString meldung;   // the start of the one message, or empty for none
};

class RatesWindowRefusal : public testing::TestWithParam<Ablehnung> {};

TEST_P(RatesWindowRefusal, ShowsTheMessageAndChangesNothing) {
    const Ablehnung& a = GetParam();
    Fensterumgebung f;
    auto w = Waehrungen_zeigen(f);
    QTemporaryDir tmp;
    const QString andere = tmp.filePath(u"kurse.xml"_qs);
    QFile d(andere);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    d.write("<kurse><kurs waehrung='USD'>1.1252</kurs></kurse>\n");
    d.close();
    const auto vorher = Ordnerbytes(f.env);
    const QStringList namen = Namen(*w);
    bool gewaehlt = false;
    w->Kursdateiwahl_setzen([&] {
        gewaehlt = true;
        const QString name = QString::fromLatin1(a.datei);
        return name == u"ANDERE" ? andere : name.isEmpty() ? QString() : Kursdatei(a.datei);
    });

    Passwort_tippen(a.passwort);
    Importieren(*w);

    EXPECT_EQ(gewaehlt, a.gewaehlt);
    const QStringList meldungen = f.Meldungstexte();
    if (a.meldung.isEmpty()) {
        EXPECT_TRUE(meldungen.isEmpty()) << qPrintable(meldungen.join(u'|'));
    } else {
        ASSERT_EQ(meldungen.size(), 1) << qPrintable(meldungen.join(u'|'));
        EXPECT_TRUE(meldungen[0].startsWith(a.meldung)) << qPrintable(meldungen[0]);
    }
    EXPECT_EQ(Ordnerbytes(f.env), vorher);
    EXPECT_EQ(Namen(*w), namen);
    EXPECT_EQ(Eintrag(*w, u"US-Dollar"_qs).Uebersetzung, u"04.01.1999 (EZB-Referenzkurs)"_qs);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, RatesWindowRefusal,
    testing::Values(Ablehnung{"WrongPassword", u"geheim"_qs, "eurofxref-daily.xml", false,
                              u"Falsches Passwort!"_qs},
                    Ablehnung{"NotARatesFile", u"Geheim"_qs, "ANDERE", true,
                              u"Die Datei ist keine Kursdatei der Europäischen Zentralbank"_qs},
                    Ablehnung{"ChoiceCancelled", u"Geheim"_qs, "", true, {}}),
    [](const auto& fall) { return std::string(fall.param.fall); });

// With the history imported, the date field converts at that day: the headline names the
// day of the rates (Friday's for a Saturday), the information panel the rule of the row;
// the date stays for the run while other areas show no date field, and "aktuell" goes
// back to the entered rates.
TEST(RatesWindowTest, DateFieldConvertsAtThatDay) {
    Fensterumgebung f;
    auto w = Waehrungen_zeigen(f);
    ASSERT_TRUE(Wechselkurse_importieren(Kursdatei("eurofxref-hist-20260413.zip")).has_value());
    auto* datum = w->findChild<QDateEdit*>(u"DateEdit_Datum"_qs);
    ASSERT_NE(datum, nullptr);
    EXPECT_TRUE(datum->isVisibleTo(w.get()));
    EXPECT_EQ(datum->text(), u"aktuell"_qs);
    const QStringList namen = Namen(*w);
    const auto dollar = namen.indexOf(u"US-Dollar"_qs);
    const auto euro = namen.indexOf(u"Euro"_qs);
    ASSERT_GE(dollar, 0);
    ASSERT_GE(euro, 0);
    w->Zeile_waehlen(int(euro));
    w->findChild<QLineEdit*>(u"Edit_Eingabe"_qs)->setText(u"100"_qs);

    datum->setDate(QDate(2026, 4, 11));
    w->findChild<QPushButton*>(u"Rechentaste"_qs)->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.Meldungstexte().isEmpty());
    const auto& liste = w->sitzung().Objekte();
    EXPECT_EQ(liste.at(std::size_t(dollar)).Rechenergebnis_Fliesskomma.text(), u"117,11000000"_qs);
    const QString kopf = w->findChild<QLabel*>(u"Label_Ausgangseinheit"_qs)->text();
    EXPECT_TRUE(kopf.contains(u"Kurse vom 10.04.2026 (am 11.04.2026 kein Fixing)"_qs))
        << qPrintable(kopf);
    w->sitzung().Zeile_waehlen(int(dollar));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->findChild<QLabel*>(u"Info_Uebersetzung2"_qs)->text(),
              u"EZB-Referenzkurs vom 10.04.2026"_qs);

    // Another area: no date field; back in "Währungen" the date is still set.
    auto* gebiete = w->findChild<QComboBox*>(u"ComboBox2"_qs);
    gebiete->setCurrentIndex(0);
    w->Gebiet_wechseln();
    EXPECT_FALSE(datum->isVisibleTo(w.get()));
    gebiete->setCurrentIndex(1);
    w->Gebiet_wechseln();
    EXPECT_EQ(datum->date(), QDate(2026, 4, 11));

    // Before the first rates the date field offers "aktuell": the entered rates again.
    datum->setDate(datum->minimumDate());
    EXPECT_FALSE(w->sitzung().Kursdatum().isValid());
    w->findChild<QPushButton*>(u"Rechentaste"_qs)->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->sitzung().Stand().isEmpty());
    EXPECT_FALSE(
        w->findChild<QLabel*>(u"Label_Ausgangseinheit"_qs)->text().contains(u"Kurse vom"_qs));
}

} // namespace
