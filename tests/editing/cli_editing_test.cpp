// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_run.h"
#include "database/datafile.h"
#include "database/keys.h"
#include "database/records.h"
#include "database/settings.h"
#include "edit_env.h"
#include "editing/password.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::test;

namespace {

enum class Schutz { Keiner, Frei, Gesperrt };

// "Länge", "Temperatur" and "Weltzeit", a country file, and the password file.
void Einrichten(const Testumgebung& env, Schutz schutz) {
    QStringList utc = Einheitenzeile(u"UTC"_qs, u"0"_qs, u"Deutschland"_qs).split(u'\t');
    utc[10] = u"keine"_qs;
    env.Datenordner_schreiben(
        {u"Länge\tLAENGE\tMeter"_qs, u"Temperatur\tTEMPERAT\tKelvin"_qs,
         u"Weltzeit\tWELTZEIT\tUTC"_qs},
        {u"L"_qs, u"*"_qs, u"T"_qs, u"*"_qs, u"W"_qs, u"*"_qs},
        {{u"LAENGE"_qs,
          {Einheitenzeile(u"Meter"_qs, u"1"_qs), Einheitenzeile(u"Zoll"_qs, u"0,0254"_qs)}},
         {u"TEMPERAT"_qs, {Einheitenzeile(u"Kelvin"_qs, u"1"_qs)}},
         {u"WELTZEIT"_qs, {utc.join(u'\t')}}});
    if (!Datei_verschluesseln_und_speichern(
            {u"Deutschland\tDE\tGermany\tj"_qs, u"\t\t\t"_qs, u"SI-Einheit\t-\tSI\tj"_qs},
            env.programmordner() + u"LAENDER.NFO1"_qs, Schluessel1()))
        ADD_FAILURE() << "country file";
    if (schutz == Schutz::Frei)
        env.Ohne_Passwort();
    if (schutz == Schutz::Gesperrt && !Passwort_anlegen(u"Geheim"_qs))
        ADD_FAILURE() << "password file";
}

struct Ablehnungsfall {
    const char* fall;
    Schutz schutz;
    QStringList args;
    QString meldung; // standard error, whole
};

class AblehnungTest : public testing::TestWithParam<Ablehnungsfall> {};

TEST_P(AblehnungTest, SameMessageAndNothingWritten) {
    Testumgebung env;
    Einrichten(env, GetParam().schutz);
    const auto summen = Pruefsummen(env);
    const Lauf r = cli(env, GetParam().args);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, GetParam().meldung);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(Pruefsummen(env), summen);
    EXPECT_FALSE(QFile::exists(Einstellungsdatei()));
}

const QString Falsch = u"Falsches Passwort!\n"_qs;
const QString Kein_Faktor =
    u"Falsche oder keine Angabe im Feld \"Umrechnungsfaktor\"! Bitte ändern!\n"_qs;
const QString Fehlt = u"Fehlende Angabe im Feld \"Name des neuen Gebietes\"! Bitte ergänzen!\n"_qs;

INSTANTIATE_TEST_SUITE_P(
    Faelle, AblehnungTest,
    testing::Values(
        // No password was typed wrong: the refusal says how to set one.
        Ablehnungsfall{"NoPasswordFile",
                       Schutz::Keiner,
                       {u"unit"_qs, u"add"_qs, u"Länge"_qs, u"Elle"_qs, u"0,6"_qs},
                       u"Für das Bearbeiten der Datenbank ist noch kein Passwort festgelegt: die "
                       u"Passwortdatei STOFFW.DAT1 fehlt im Datenordner. Legen Sie eines mit "
                       u"\"talvero-cli password set\" fest (ohne Passwort bleibt das Bearbeiten "
                       u"frei), oder starten Sie Talvero neu, das beim Start danach fragt.\n"_qs},
        Ablehnungsfall{"WrongPassword",
                       Schutz::Gesperrt,
                       {u"unit"_qs, u"add"_qs, u"Länge"_qs, u"Elle"_qs, u"0,6"_qs, u"--password"_qs,
                        u"geheim"_qs},
                       Falsch},
        Ablehnungsfall{
            "MissingPassword", Schutz::Gesperrt, {u"area"_qs, u"delete"_qs, u"Länge"_qs}, Falsch},
        Ablehnungsfall{
            "TrailingBlank",
            Schutz::Gesperrt,
            {u"unit"_qs, u"delete"_qs, u"Länge"_qs, u"Zoll"_qs, u"--password"_qs, u"Geheim "_qs},
            Falsch},
        Ablehnungsfall{"OwnUnitInTemperature",
                       Schutz::Frei,
                       {u"unit"_qs, u"add"_qs, u"Temperatur"_qs, u"Rankine"_qs, u"1"_qs},
                       u"Da bei diesem Gebiet die Umrechnung nicht mit einem einfachen Faktor "
                       u"möglich ist, ist ein Einfügen von eigenen Einheiten nicht möglich!\n"_qs},
        Ablehnungsfall{"FactorInTemperature",
                       Schutz::Gesperrt,
                       {u"unit"_qs, u"factor"_qs, u"Temperatur"_qs, u"Kelvin"_qs, u"2"_qs},
                       u"Da bei diesem Gebiet die Umrechnung nicht mit einem einfachen Faktor "
                       u"möglich ist, ist ein Ändern des Umrechnungsfaktors nicht möglich!\n"_qs},
        Ablehnungsfall{"DeletionInTemperature",
                       Schutz::Frei,
                       {u"unit"_qs, u"delete"_qs, u"Temperatur"_qs, u"Kelvin"_qs},
                       u"Beim Gebiet \"Temperatur\" können keine Einheiten gelöscht werden!\n"_qs},
        Ablehnungsfall{"BadFactor",
                       Schutz::Frei,
                       {u"unit"_qs, u"add"_qs, u"Länge"_qs, u"Elle"_qs, u"0,6x"_qs},
                       Kein_Faktor},
        Ablehnungsfall{"BadMinutes",
                       Schutz::Frei,
                       {u"unit"_qs, u"add"_qs, u"Weltzeit"_qs, u"Mars"_qs, u"12345"_qs},
                       u"Falsche oder keine Angabe im Feld \"Zeitdifferenz zur Weltzeit in "
                       u"Minuten\"! Bitte ändern!\n"_qs},
        Ablehnungsfall{"BadFactorChange",
                       Schutz::Frei,
                       {u"unit"_qs, u"factor"_qs, u"Länge"_qs, u"Zoll"_qs, u"abc"_qs},
                       u"Falsche oder keine Angabe im Eingabefeld! Bitte ändern!\n"_qs},
        Ablehnungsfall{"TabInName",
                       Schutz::Frei,
                       {u"unit"_qs, u"add"_qs, u"Länge"_qs, u"El\tle"_qs, u"1"_qs},
                       u"Das Feld \"Name der Einheit\" darf keine Tabulatoren und keine "
                       u"Zeilenumbrüche enthalten. Bitte ändern!\n"_qs},
        Ablehnungsfall{"LineBreakInSummerTime",
                       Schutz::Frei,
                       {u"unit"_qs, u"add"_qs, u"Weltzeit"_qs, u"Mars"_qs, u"60"_qs, u"--summer"_qs,
                        u"März\nOktober"_qs},
                       u"Das Feld \"Sommerzeit (von..bis)\" darf keine Tabulatoren und keine "
                       u"Zeilenumbrüche enthalten. Bitte ändern!\n"_qs},
        Ablehnungsfall{"UnknownCountry",
                       Schutz::Frei,
                       {u"unit"_qs, u"add"_qs, u"Länge"_qs, u"Elle"_qs, u"1"_qs, u"--country"_qs,
                        u"Atlantis"_qs},
                       u"Das Land \"Atlantis\" steht nicht in der Länderliste.\n"_qs},
        Ablehnungsfall{
            "ExistingFile",
            Schutz::Frei,
            {u"area"_qs, u"add"_qs, u"Druck"_qs, u"Pascal"_qs, u"--file"_qs, u"LAENGE"_qs},
            u"Der Dateiname ist schon vorhanden, bitte ändern!\n"_qs},
        Ablehnungsfall{
            "ExistingArea",
            Schutz::Frei,
            {u"area"_qs, u"add"_qs, u"Länge"_qs, u"Meter"_qs, u"--file"_qs, u"LAENGE2"_qs},
            u"Der Name des Gebietes ist schon vorhanden, bitte ändern!\n"_qs},
        Ablehnungsfall{"FileNameLeavingTheFolder",
                       Schutz::Frei,
                       {u"area"_qs, u"add"_qs, u"Druck"_qs, u"Pascal"_qs, u"--file"_qs, u"../X"_qs},
                       u"Der Dateiname darf höchstens 8 Zeichen lang sein und keine "
                       u"Pfadtrennzeichen, keine Steuerzeichen, kein \"..\" und keines der "
                       u"Zeichen \\ / : * ? \" < > | enthalten. Bitte ändern!\n"_qs},
        Ablehnungsfall{
            "StarInInformation",
            Schutz::Frei,
            {u"area"_qs, u"add"_qs, u"Druck"_qs, u"Pascal"_qs, u"--info"_qs, u"1 bar * 2"_qs},
            u"Das Feld \"Information zum neuen Gebiet\" darf das Zeichen \"*\" nicht "
            u"enthalten, da es die Informationen der Gebiete voneinander trennt. "
            u"Bitte ändern!\n"_qs},
        Ablehnungsfall{
            "EverythingEmpty", Schutz::Frei, {u"area"_qs, u"add"_qs, QString(), QString()}, Fehlt},
        Ablehnungsfall{"SecondPassword",
                       Schutz::Frei,
                       {u"password"_qs, u"set"_qs, u"x"_qs},
                       u"Es ist bereits ein Passwort vergeben. Ein neues Passwort kann nur "
                       u"vergeben werden, solange die Passwortdatei nicht vorhanden ist.\n"_qs}),
    [](const auto& p) { return std::string(p.param.fall); });

QStringList Einheiten(const Testumgebung& env, const QString& gebiet) {
    QStringList namen;
    for (const QString& zeile :
         cli(env, {u"units"_qs, gebiet}).out.split(u'\n', Qt::SkipEmptyParts))
        namen << zeile.section(u'\t', 0, 0);
    return namen;
}

TEST(CliEditingTest, EditsFollowTheHiddenListOfTheSettings) {
    Testumgebung env;
    Einrichten(env, Schutz::Gesperrt);
    Einstellungen e;
    e.Versteckt.Reg_Laenge = u"01"_qs;
    e.HF_Left = e.HF_Top = 0;
    e.HF_Height = 600;
    ASSERT_FALSE(Registry_schreiben(e).has_value());
    const QStringList pw{u"--password"_qs, u"Geheim"_qs};

    // The country defaults to the first entry of the country file.
    Lauf r = cli(env, QStringList{u"unit"_qs, u"add"_qs, u"Länge"_qs, u"Elle"_qs, u"0,6"_qs,
                                  u"--symbol"_qs, u"el"_qs} +
                          pw);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(cli(env, {u"units"_qs, u"Länge"_qs}).out,
              u"Elle\tDeutschland\tel\nMeter\tSI-Einheit\t\nZoll\tSI-Einheit\t\n"_qs);
    EXPECT_EQ(Registry_lesen().werte.Versteckt.Reg_Laenge, u"101"_qs);

    r = cli(env, QStringList{u"unit"_qs, u"delete"_qs, u"Länge"_qs, u"Meter"_qs} + pw);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(Einheiten(env, u"Länge"_qs), (QStringList{u"Elle"_qs, u"Zoll"_qs}));
    const auto g = Registry_lesen();
    EXPECT_EQ(g.werte.Versteckt.Reg_Laenge, u"11"_qs);
    EXPECT_EQ(g.werte.HF_Height, 600);

    r = cli(env,
            QStringList{u"unit"_qs, u"factor"_qs, u"Länge"_qs, u"Zoll"_qs, u"2,54E-2"_qs} + pw);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(Feld(Zeilen(u"LAENGE"_qs).at(1), 9), u"2,54E-2"_qs);
}

TEST(CliEditingTest, WorldTimeAndAreas) {
    Testumgebung env;
    Einrichten(env, Schutz::Keiner);
    ASSERT_EQ(cli(env, {u"password"_qs, u"set"_qs}).code, 0);

    ASSERT_EQ(cli(env, {u"unit"_qs, u"add"_qs, u"Weltzeit"_qs, u"Indien"_qs, u"330"_qs,
                        u"--country"_qs, u"SI-Einheit"_qs, u"--summer"_qs, u"keine"_qs})
                  .code,
              0);
    const QString indien = Zeilen(u"WELTZEIT"_qs).at(0);
    EXPECT_EQ(indien, u"j\tj\t\t1\tSI-Einheit\t1\t\tIndien\t 5.50000000000000E+0000\t\tkeine"
                      u"\t\t\t\t\t\t\t\t\t"_qs +
                          Eigene_Quelle(QDate::currentDate()) + u"\t\t"_qs);
    // Without --summer the period stays.
    ASSERT_EQ(cli(env, {u"unit"_qs, u"factor"_qs, u"Weltzeit"_qs, u"UTC"_qs, u"-60"_qs}).code, 0);
    EXPECT_EQ(Feld(Zeilen(u"WELTZEIT"_qs).at(1), 9), u"-1.00000000000000E+0000"_qs);
    EXPECT_EQ(Feld(Zeilen(u"WELTZEIT"_qs).at(1), 11), u"keine"_qs);

    ASSERT_EQ(cli(env, {u"area"_qs, u"add"_qs, u"Geschwindigkeit"_qs, u"Meter/Sekunde"_qs,
                        u"--info"_qs, u"Wie schnell"_qs})
                  .code,
              0);
    EXPECT_EQ(cli(env, {u"areas"_qs}).out,
              u"Geschwindigkeit\tGESCHWIN\tMeter/Sekunde\nLänge\tLAENGE\tMeter\n"
              u"Temperatur\tTEMPERAT\tKelvin\nWeltzeit\tWELTZEIT\tUTC\n"_qs);
    EXPECT_EQ(cli(env, {u"units"_qs, u"Geschwindigkeit"_qs}).out,
              u"Meter/Sekunde\tDeutschland\t\n"_qs);
    ASSERT_EQ(cli(env, {u"area"_qs, u"delete"_qs, u"Temperatur"_qs}).code, 0);
    EXPECT_FALSE(QFile::exists(env.datenordner() + u"TEMPERAT.DAT1"_qs));
    EXPECT_EQ(Textdatei_lesen(env.datenordner() + u"Gebiet.nfo1"_qs).value_or(QStringList()),
              (QStringList{u"Geschwindigkeit: "_qs, u"Wie schnell"_qs, u"*"_qs, u"L"_qs, u"*"_qs,
                           u"W"_qs, u"*"_qs}));
}

// Two programs add 20 own units each to the same area at the same time.
TEST(CliEditingTest, TwoWritersLoseNothing) {
    Testumgebung env;
    Einrichten(env, Schutz::Frei);
    const auto kette = [&env](const QString& praefix) {
        auto p = std::make_shared<QProcess>();
        p->setProgram(QStringLiteral(TALVERO_BUILD_PROGRAM_DIR "/talvero-cli"));
        QStringList skript;
        for (int i = 0; i < 20; ++i)
            skript << QStringLiteral("\"$0\" --data-root \"$1\" --program-dir \"$2\" unit add "
                                     "Länge %1%2 %3 || exit 1")
                          .arg(praefix)
                          .arg(i)
                          .arg(i + 1);
        p->setProgram(QStringLiteral("/bin/sh"));
        p->setArguments({u"-c"_qs, skript.join(u'\n'),
                         QStringLiteral(TALVERO_BUILD_PROGRAM_DIR "/talvero-cli"), env.datenroot(),
                         env.programmordner()});
        p->start();
        return p;
    };
    auto a = kette(u"A"_qs);
    auto b = kette(u"B"_qs);
    ASSERT_TRUE(a->waitForFinished(120000));
    ASSERT_TRUE(b->waitForFinished(120000));
    EXPECT_EQ(a->exitCode(), 0) << a->readAllStandardError().toStdString();
    EXPECT_EQ(b->exitCode(), 0) << b->readAllStandardError().toStdString();
    const QStringList namen = Namen(Zeilen(u"LAENGE"_qs));
    EXPECT_EQ(namen.size(), 42);
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(namen.contains(QStringLiteral("A%1").arg(i))) << i;
        EXPECT_TRUE(namen.contains(QStringLiteral("B%1").arg(i))) << i;
    }
}

} // namespace
