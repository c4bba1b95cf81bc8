// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_env.h"
#include "database/areatable.h"
#include "database/datafile.h"
#include "database/settings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::test;

namespace {

template <typename T> T* Kind(const QWidget& w, const char* name) {
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

QString Aktuelle_Einheit(const TMyWindow& w) {
    const int z = w.Aktuelle_Zeile();
    return z < 0 ? QString()
                 : w.sitzung().Objekte()[static_cast<std::size_t>(z)].Ausgabetext.Einheit;
}

// Searches in the dialog as the user does and returns the listed entries.
QStringList Suchen(TSuch_Dialog& d, const QString& begriff, bool abkuerzung = false) {
    Kind<QRadioButton>(d, abkuerzung ? "Radio_Abkuerzung" : "Radio_Name")->setChecked(true);
    Kind<QLineEdit>(d, "Edit1")->setText(begriff);
    Kind<QPushButton>(d, "Button_Suchen")->click();
    QStringList out;
    const auto* liste = Kind<QListWidget>(d, "ListBox1");
    for (int i = 0; i < liste->count(); ++i)
        out << liste->item(i)->text();
    return out;
}

void Einstellungen_mit(const Ausblendungen& versteckt, bool automatisch = false) {
    Einstellungen e;
    e.Versteckt = versteckt;
    e.Automatisches_Rechnen = automatisch;
    e.HF_Left = e.HF_Top = 0;
    e.HF_Height = 500;
    ASSERT_FALSE(Registry_schreiben(e).has_value());
}

TEST(SearchDialogTest, FindsJumpsAndComputesAfterwards) {
    Fensterumgebung f;
    Einstellungen_mit({}, true);
    auto w = f.Fenster_starten();
    Testumrechner fake;
    w->sitzung().Umrechner_setzen(std::ref(fake));
    TSuch_Dialog& d = w->Suchdialog();
    Kind<QComboBox>(*w, "ComboBox2")->setCurrentIndex(1);
    w->Gebiet_wechseln();
    const int vorher = fake.aufrufe;

    QTimer::singleShot(0, [&] {
        EXPECT_FALSE(Kind<QPushButton>(d, "Button_Gehe_zu")->isEnabled());
        EXPECT_EQ(Suchen(d, u"FUß"_qs), QStringList{u"Fuß - Englisches System  (Länge)"_qs});
        EXPECT_EQ(Kind<QLabel>(d, "Label_Anzahl")->text(), u"1"_qs);
        EXPECT_TRUE(Kind<QPushButton>(d, "Button_Gehe_zu")->isEnabled());
        d.Gehe_zu();
    });
    w->Suchdialog_zeigen();
    EXPECT_FALSE(d.isVisible()) << "the jump closes the dialog";
    EXPECT_EQ(w->sitzung().Gebietname(), Laenge);
    EXPECT_EQ(Aktuelle_Einheit(*w), u"Fuß"_qs);
    EXPECT_EQ(Kind<QLabel>(*w, "Label_gewaehlte_einheit")->text(), u"Fuß"_qs);
    EXPECT_EQ(fake.aufrufe, vorher + 1) << "one computation after the dialog, from Fuß";
    EXPECT_EQ(w->sitzung().Objekte()[3].Rechenergebnis_wiss.text(), u"1,000000E+0000"_qs);
    EXPECT_TRUE(f.Meldungstexte().isEmpty());

    // The hits stay for the next showing; the symbol search lists symbol and name.
    d.show();
    EXPECT_EQ(Kind<QListWidget>(d, "ListBox1")->count(), 1);
    EXPECT_TRUE(Kind<QPushButton>(d, "Button_Gehe_zu")->isEnabled());
    EXPECT_EQ(Suchen(d, u"K"_qs, true), QStringList{u"K - Kelvin - SI-Einheit  (Temperatur)"_qs});
    EXPECT_FALSE(Kind<QWidget>(d, "RadioGroup2")->isVisible());
    EXPECT_EQ(Suchen(d, u"xyz"_qs), QStringList());
    EXPECT_EQ(Kind<QLabel>(d, "Label_Anzahl")->text(), u"0"_qs);
    EXPECT_FALSE(Kind<QPushButton>(d, "Button_Gehe_zu")->isEnabled());
    d.close();
}

TEST(SearchDialogTest, HiddenCountryIsShownOnlyWhenTheUserAgrees) {
    Fensterumgebung f;
    Ausblendungen a;
    a.Reg_Laender = u"11110111"_qs; // Englisches System hidden
    Einstellungen_mit(a);
    auto w = f.Fenster_starten();
    TSuch_Dialog& d = w->Suchdialog();
    d.show();
    ASSERT_EQ(Suchen(d, u"zoll"_qs), QStringList{u"Zoll - Englisches System  (Länge)"_qs});

    f.rekorder.antworten = {Antwort::Nein};
    d.Gehe_zu();
    ASSERT_EQ(f.rekorder.gefragt.size(), 1u);
    EXPECT_EQ(f.rekorder.gefragt[0].text,
              u"Die Einheit, zu der gesprungen werden soll, ist aus einem Land, das von der "
              u"Anzeige ausgeblendet ist. Soll das Land eingeblendet werden?"_qs);
    EXPECT_TRUE(d.isVisible()) << "No leaves the dialog open";
    EXPECT_EQ(w->sitzung().Versteckt().Reg_Laender, u"11110111"_qs);

    f.rekorder.antworten = {Antwort::Ja};
    d.Gehe_zu();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(w->sitzung().Versteckt().Reg_Laender, u"11111111"_qs);
    EXPECT_EQ(Aktuelle_Einheit(*w), u"Zoll"_qs);
    EXPECT_EQ(Kind<QLabel>(*w, "Label5")->text(), u"8 Länder vorhanden, davon 0 ausgeblendet."_qs);
}

TEST(SearchDialogTest, UnitsHiddenByListOrLineAreShownAgainOnYes) {
    Fensterumgebung f;
    // Fuß is hidden by the hidden list; Rute's line is marked as not shown.
    QStringList zeilen = *Datendatei_lesen(u"LAENGE"_qs);
    zeilen[2].replace(0, 1, u"n"_qs);
    f.env.Datenordner_schreiben(*Textdatei_lesen(f.env.datenordner() + u"_GRUPPEN.NFO1"_qs),
                                *Textdatei_lesen(f.env.datenordner() + u"Gebiet.nfo1"_qs),
                                {{u"LAENGE"_qs, zeilen}});
    Ausblendungen a;
    a.Reg_Laenge = u"11101"_qs;
    Einstellungen_mit(a);
    auto w = f.Fenster_starten();
    Kind<QComboBox>(*w, "ComboBox2")->setCurrentIndex(1);
    w->Gebiet_wechseln();
    TSuch_Dialog& d = w->Suchdialog();
    d.show();

    ASSERT_EQ(Suchen(d, u"fuß"_qs).size(), 1);
    f.rekorder.antworten = {Antwort::Ja};
    d.Gehe_zu();
    ASSERT_EQ(f.rekorder.gefragt.size(), 1u);
    EXPECT_EQ(f.rekorder.gefragt[0].text,
              u"Die Einheit, zu der gesprungen werden soll, ist von der Anzeige ausgeblendet. "
              u"Soll sie eingeblendet werden?"_qs);
    EXPECT_EQ(w->sitzung().Versteckt().Reg_Laenge, u"11111"_qs);
    EXPECT_EQ(Aktuelle_Einheit(*w), u"Fuß"_qs);

    d.show();
    ASSERT_EQ(Suchen(d, u"rute"_qs), QStringList{u"Rute - Deutschland-Bayern  (Länge)"_qs});
    d.Gehe_zu();
    EXPECT_EQ(Aktuelle_Einheit(*w), u"Rute"_qs);
    EXPECT_TRUE(Datendatei_lesen(u"LAENGE"_qs)->at(2).startsWith(u"j\t"_qs))
        << "the line is marked as shown again";
    EXPECT_TRUE(f.Meldungstexte().isEmpty());
}

TEST(SearchDialogTest, UnreadableFileIsReportedAndHitsStay) {
    Fensterumgebung f;
    auto w = f.Fenster_starten();
    f.Meldungstexte();
    QFile::remove(f.env.datenordner() + u"BRUECHE.DAT1"_qs);
    TSuch_Dialog& d = w->Suchdialog();
    d.show();
    EXPECT_EQ(
        Suchen(d, u"e"_qs),
        (QStringList{u"Meter - SI-Einheit  (Länge)"_qs, u"Rute - Deutschland-Bayern  (Länge)"_qs,
                     u"Ärmel - Österreich  (Länge)"_qs, u"Kelvin - SI-Einheit  (Temperatur)"_qs,
                     u"Celsius - Internationale Einheit  (Temperatur)"_qs,
                     u"Fahrenheit - USA  (Temperatur)"_qs}));
    const QStringList texte = f.Meldungstexte();
    ASSERT_EQ(texte.size(), 1);
    EXPECT_TRUE(texte[0].contains(u"BRUECHE.DAT1"_qs)) << texte[0].toStdString();
    d.close();
}

TEST(SearchDialogTest, TheKindOfTheFactorNarrowsTheHits) {
    Fensterumgebung f;
    auto w = f.Fenster_starten();
    TSuch_Dialog& d = w->Suchdialog();
    d.show();
    auto* art = Kind<QComboBox>(d, "ComboBox_Art");
    EXPECT_EQ(art->currentText(), u"alle"_qs);
    const QStringList alle = Suchen(d, u"meter"_qs);
    EXPECT_FALSE(alle.isEmpty());
    // The fixture's lines name no kind: none of them is exact.
    art->setCurrentText(u"exakt"_qs);
    EXPECT_EQ(Suchen(d, u"meter"_qs), QStringList());
    EXPECT_EQ(Kind<QLabel>(d, "Label_Anzahl")->text(), u"0"_qs);
    art->setCurrentIndex(0);
    EXPECT_EQ(Suchen(d, u"meter"_qs), alle);
    d.close();
}

} // namespace
