// SPDX-License-Identifier: GPL-3.0-or-later
// The conventions every command shares: how a wrong call is answered, a failed write
// to standard output, the password from a file or standard input.
#include "cli_run.h"
#include "currency_fixture.h"
#include "editing/password.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::test;

namespace {

struct FalscherAufruf {
    const char* fall;
    QStringList args;
    QString grund;  // the first line
    QString aufruf; // the start of the second line; empty: no usage of a command
};

class WrongCallTest : public testing::TestWithParam<FalscherAufruf> {};

// One line says what was wrong, the usage of that command follows, the last line
// points to --help; nothing on standard output, exit 2.
TEST_P(WrongCallTest, SaysWhatWasWrongFirst) {
    Testumgebung env;
    const FalscherAufruf& f = GetParam();
    const Lauf r = cli(env, f.args);
    EXPECT_EQ(r.code, 2) << qPrintable(r.err);
    EXPECT_TRUE(r.out.isEmpty()) << qPrintable(r.out);
    const QStringList zeilen = r.err.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(zeilen.size(), 2) << qPrintable(r.err);
    EXPECT_EQ(zeilen.first(), u"talvero-cli: "_qs + f.grund);
    EXPECT_EQ(zeilen.last(), u"Alle Befehle: talvero-cli --help"_qs);
    if (f.aufruf.isEmpty())
        EXPECT_FALSE(r.err.contains(u"Aufruf:"_qs)) << qPrintable(r.err);
    else
        EXPECT_TRUE(r.err.contains(u"\nAufruf: talvero-cli "_qs + f.aufruf)) << qPrintable(r.err);
    // Not the whole usage.
    EXPECT_FALSE(r.err.contains(u"Befehle:\n"_qs)) << qPrintable(r.err);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, WrongCallTest,
    testing::Values(
        FalscherAufruf{
            "UnknownCommand", {u"frobnicate"_qs}, u"unbekannter Befehl »frobnicate«"_qs, {}},
        FalscherAufruf{"NoCommand", {}, u"fehlender Befehl"_qs, {}},
        FalscherAufruf{"UnknownOptionBeforeTheCommand",
                       {u"--verbose"_qs, u"areas"_qs},
                       u"unbekannte Option »--verbose«"_qs,
                       {}},
        FalscherAufruf{
            "MissingFolder", {u"--data-root"_qs}, u"fehlender Wert für --data-root"_qs, {}},
        FalscherAufruf{"MissingCountry",
                       {u"convert"_qs, u"Länge"_qs, u"Meter"_qs, u"1"_qs, u"--country"_qs},
                       u"fehlender Wert für --country"_qs,
                       u"convert GEBIET EINHEIT WERT"_qs},
        FalscherAufruf{"UnknownOption",
                       {u"areas"_qs, u"--all"_qs},
                       u"unbekannte Option »--all«"_qs,
                       u"areas"_qs},
        FalscherAufruf{
            "OptionOfAnotherVerb",
            {u"unit"_qs, u"delete"_qs, u"Länge"_qs, u"Meter"_qs, u"--summer"_qs, u"x"_qs},
            u"die Option --summer gibt es für »unit delete« nicht"_qs,
            u"unit delete GEBIET NAME"_qs},
        FalscherAufruf{"MissingVerb",
                       {u"unit"_qs},
                       u"fehlender Befehl nach »unit« (add, factor, delete, info)"_qs,
                       u"unit add"_qs},
        FalscherAufruf{"UnknownVerb",
                       {u"rates"_qs, u"export"_qs, u"kurse.xml"_qs},
                       u"unbekannter Befehl »rates export«"_qs,
                       u"rates import DATEI"_qs},
        FalscherAufruf{"VerbAfterItsOption",
                       {u"data"_qs, u"--key"_qs, u"K"_qs, u"decrypt"_qs},
                       u"zu wenige Angaben für »data decrypt«"_qs,
                       u"data decrypt DATEI"_qs},
        FalscherAufruf{
            "TooFew", {u"weekday"_qs}, u"zu wenige Angaben für »weekday«"_qs, u"weekday DATUM"_qs},
        FalscherAufruf{"TooMany",
                       {u"units"_qs, u"Länge"_qs, u"Masse"_qs},
                       u"zu viele Angaben für »units«: »Masse«"_qs,
                       u"units GEBIET"_qs},
        FalscherAufruf{"EmptyWord",
                       {u"weekday"_qs, QString()},
                       u"leere Angabe für »weekday«"_qs,
                       u"weekday DATUM"_qs},
        FalscherAufruf{"ExcludingSwitches",
                       {u"convert"_qs, u"Aräometer"_qs, u"Baumé"_qs, u"1"_qs, u"--lighter"_qs,
                        u"--heavier"_qs},
                       u"--lighter und --heavier schließen einander aus"_qs,
                       u"convert"_qs},
        FalscherAufruf{"PasswordTwice",
                       {u"area"_qs, u"delete"_qs, u"Länge"_qs, u"--password"_qs, u"a"_qs,
                        u"--password-file"_qs, u"-"_qs},
                       u"--password und --password-file schließen einander aus"_qs,
                       u"area delete NAME"_qs},
        FalscherAufruf{"PasswordFileWithoutFile",
                       {u"rates"_qs, u"import"_qs, u"kurse.xml"_qs, u"--password-file"_qs},
                       u"fehlender Wert für --password-file"_qs,
                       u"rates import DATEI"_qs},
        FalscherAufruf{"PasswordFileWhereNoPasswordIs",
                       {u"areas"_qs, u"--password-file"_qs, u"-"_qs},
                       u"unbekannte Option »--password-file«"_qs,
                       u"areas"_qs},
        FalscherAufruf{"UnknownTable",
                       {u"table"_qs, u"colours"_qs},
                       u"unbekannte Tabelle »colours«"_qs,
                       u"table TABELLE"_qs},
        FalscherAufruf{"UnknownAlphabet",
                       {u"table"_qs, u"spelling"_qs, u"Klingonisch"_qs},
                       u"unbekannter Name »Klingonisch«"_qs,
                       u"table TABELLE"_qs},
        FalscherAufruf{"TableWithoutWords",
                       {u"table"_qs, u"constants"_qs, u"Licht"_qs},
                       u"zu viele Angaben: »Licht«"_qs,
                       u"table TABELLE"_qs},
        FalscherAufruf{"FigureValues",
                       {u"figure"_qs, u"Quadrat"_qs, u"1"_qs, u"2"_qs},
                       u"falsche Zahl von Werten für »Quadrat«: 2 statt 1"_qs,
                       u"figure FLAECHE"_qs}),
    [](const auto& fall) { return std::string(fall.param.fall); });

// A table that lists the valid names keeps the list after the first line.
TEST(CliConventions, WrongNameListsTheValidOnes) {
    Testumgebung env;
    const Lauf r = cli(env, {u"table"_qs, u"spelling"_qs, u"Klingonisch"_qs});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(u"\nAlphabete:\n  Deutsch\n"_qs)) << qPrintable(r.err);
}

// What standard output cannot take is a failure: exit 1 and a German message, not a
// success with a lost result.
TEST(CliConventions, FailedWriteToStandardOutput) {
    if (!QFile::exists(u"/dev/full"_qs))
        GTEST_SKIP() << "no /dev/full";
    Testumgebung env;
    for (const QStringList& args :
         {QStringList{u"--help"_qs}, QStringList{u"--version"_qs},
          QStringList{u"table"_qs, u"constants"_qs}, QStringList{u"table"_qs, u"prefixes"_qs}}) {
        QProcess p;
        p.setProgram(QStringLiteral(TALVERO_BUILD_PROGRAM_DIR "/talvero-cli"));
        p.setArguments(args);
        p.setStandardOutputFile(u"/dev/full"_qs);
        p.start();
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), 1) << qPrintable(args.join(u' '));
        EXPECT_EQ(err,
                  u"Die Ausgabe konnte nicht geschrieben werden: der Datenträger ist voll.\n"_qs)
            << qPrintable(args.join(u' '));
    }
}

// The help answers on standard output, with exit 0, and names the password file option.
TEST(CliConventions, HelpOnStandardOutput) {
    Testumgebung env;
    const Lauf r = cli(env, {u"--help"_qs});
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.err.isEmpty());
    EXPECT_TRUE(r.out.startsWith(u"Aufruf: talvero-cli "_qs));
    EXPECT_TRUE(r.out.contains(u"  rates import DATEI [--password P]\n"_qs));
    EXPECT_TRUE(r.out.contains(u"--password-file DATEI"_qs));
}

Lauf Mit_Eingabe(const Testumgebung& env, const QStringList& args, const QByteArray& eingabe) {
    QProcess p;
    p.setProgram(QStringLiteral(TALVERO_BUILD_PROGRAM_DIR "/talvero-cli"));
    p.setArguments(
        QStringList{u"--data-root"_qs, env.datenroot(), u"--program-dir"_qs, env.programmordner()} +
        args);
    p.start();
    p.write(eingabe);
    p.closeWriteChannel();
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return {-1, {}, u"(hängt)"_qs};
    }
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QString Datei_mit(const Testumgebung& env, const QByteArray& inhalt) {
    const QString pfad = env.einstellungen() + u"/passwort.txt"_qs;
    QFile f(pfad);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(inhalt);
    return pfad;
}

class PasswordFileTest : public testing::Test {
protected:
    void SetUp() override {
        Waehrungen_schreiben(env);
        ASSERT_TRUE(Passwort_anlegen(u"Geheim Nr. 1"_qs));
    }
    QStringList Import(const QStringList& passwort) const {
        return QStringList{u"rates"_qs, u"import"_qs, Kursdatei("eurofxref-daily.xml")} + passwort;
    }
    Testumgebung env;
};

// The first line of the file is the password, with its blanks and without its line end
// (also a Windows one); "-" reads it from standard input.
TEST_F(PasswordFileTest, TheFirstLineIsThePassword) {
    for (const QByteArray& inhalt : {QByteArray("Geheim Nr. 1"), QByteArray("Geheim Nr. 1\n"),
                                     QByteArray("Geheim Nr. 1\r\nzweite Zeile\n")}) {
        const Lauf r = cli(env, Import({u"--password-file"_qs, Datei_mit(env, inhalt)}));
        EXPECT_EQ(r.code, 0) << qPrintable(r.err);
        EXPECT_TRUE(r.out.startsWith(u"Die Wechselkurse vom 09.05.2025"_qs)) << qPrintable(r.out);
    }
    const Lauf eingabe =
        Mit_Eingabe(env, Import({u"--password-file"_qs, u"-"_qs}), "Geheim Nr. 1\n");
    EXPECT_EQ(eingabe.code, 0) << qPrintable(eingabe.err);
}

TEST_F(PasswordFileTest, RefusalsChangeNothing) {
    const auto vorher = Ordnerbytes(env);
    const Lauf falsch = cli(env, Import({u"--password-file"_qs, Datei_mit(env, "geheim\n")}));
    EXPECT_EQ(falsch.code, 1);
    EXPECT_EQ(falsch.err, Falsches_Passwort() + u'\n');

    const Lauf leer = Mit_Eingabe(env, Import({u"--password-file"_qs, u"-"_qs}), {});
    EXPECT_EQ(leer.code, 1);
    EXPECT_EQ(leer.err, Falsches_Passwort() + u'\n');

    const QString fehlt = env.einstellungen() + u"/fehlt.txt"_qs;
    const Lauf ohne = cli(env, Import({u"--password-file"_qs, fehlt}));
    EXPECT_EQ(ohne.code, 1);
    EXPECT_EQ(ohne.err, u"Das Passwort konnte nicht aus \""_qs + fehlt +
                            u"\" gelesen werden: nicht vorhanden.\n"_qs);

    // A device that never ends a line is no password file, and does not hang.
    const Lauf endlos = cli(env, Import({u"--password-file"_qs, u"/dev/zero"_qs}));
    EXPECT_EQ(endlos.code, 1);
    EXPECT_TRUE(endlos.err.contains(u"kein Passwort"_qs)) << qPrintable(endlos.err);
    EXPECT_EQ(Ordnerbytes(env), vorher);
}

TEST(CliConventions, PasswordSetFromAFile) {
    Testumgebung env;
    Waehrungen_schreiben(env);
    const Lauf r = Mit_Eingabe(env, {u"password"_qs, u"set"_qs, u"--password-file"_qs, u"-"_qs},
                               "Aus der Datei\n");
    ASSERT_EQ(r.code, 0) << qPrintable(r.err);
    EXPECT_TRUE(Passwort_vergleichen(u"Aus der Datei"_qs).Passwort_richtig);

    Testumgebung zweite;
    Waehrungen_schreiben(zweite);
    const Lauf beides = cli(
        zweite, {u"password"_qs, u"set"_qs, u"Wort"_qs, u"--password-file"_qs, u"/dev/null"_qs});
    EXPECT_EQ(beides.code, 2);
    EXPECT_TRUE(beides.err.startsWith(
        u"talvero-cli: PASSWORT und --password-file schließen einander aus\n"_qs));
    EXPECT_FALSE(QFile::exists(zweite.datenordner() + u"STOFFW.DAT1"_qs));
}

} // namespace

namespace {

// The window program answers --help and --version on the terminal before it needs a
// display: with the xcb platform and no display, opening a window would end the program.
TEST(WindowProgramTerminal, AnswersWithoutADisplay) {
    struct Fall {
        QStringList args;
        int code;
        QString out_beginnt;
        QString err;
    };
    for (const Fall& f :
         {Fall{{u"--version"_qs}, 0, u"talvero "_qs, {}},
          Fall{{u"--help"_qs},
               0,
               u"Aufruf: talvero [--help | --version | --screenshot DATEI]\n"_qs,
               {}},
          Fall{{u"--screenshot"_qs},
               2,
               {},
               u"talvero: fehlender Wert für --screenshot\nAlle Optionen: talvero --help\n"_qs}}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(u"DISPLAY"_qs);
        env.remove(u"WAYLAND_DISPLAY"_qs);
        env.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
        p.setProcessEnvironment(env);
        p.setProgram(QStringLiteral(TALVERO_BUILD_PROGRAM_DIR "/talvero"));
        p.setArguments(f.args);
        p.start();
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), f.code) << qPrintable(f.args.join(u' '));
        EXPECT_TRUE(out.startsWith(f.out_beginnt)) << qPrintable(out);
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()), f.err);
    }
}

} // namespace
