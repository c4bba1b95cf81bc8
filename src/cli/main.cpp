#include "cli/commands.h"

#include "common/numbers.h"
#include "common/version.h"
#include "database/seed.h"

#include <QCoreApplication>
#include <QDir>
#include <QIODevice>
#include <cerrno>
#include <functional>
#include <map>
#include <unistd.h>

using namespace talvero;
using namespace talvero::cli;

namespace {

// Standard error that remembers whether anything was written, so that no failure ends
// without a word.
class Fehlerkanal : public QIODevice {
public:
    Fehlerkanal() { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    bool beschrieben() const { return written_ > 0; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override {
        qint64 done = 0;
        while (done < len) {
            const ssize_t n = ::write(STDERR_FILENO, data + done, size_t(len - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return done > 0 ? done : -1;
            done += n;
        }
        written_ += done;
        return done;
    }

private:
    qint64 written_ = 0;
};

const std::map<QString, std::function<int(const QStringList&, Ausgabe&)>>& befehle() {
    static const std::map<QString, std::function<int(const QStringList&, Ausgabe&)>> table = {
        {QStringLiteral("areas"), Befehl_areas},
        {QStringLiteral("units"), Befehl_units},
        {QStringLiteral("data"), Befehl_data},
        {QStringLiteral("convert"), Befehl_convert},
        {QStringLiteral("weekday"), Befehl_weekday},
        {QStringLiteral("feasts"), Befehl_feasts},
        {QStringLiteral("molar-mass"), Befehl_molar_mass},
        {QStringLiteral("table"), Befehl_table},
        {QStringLiteral("figure"), Befehl_figure},
        {QStringLiteral("solid"), Befehl_solid},
        {QStringLiteral("search"), Befehl_search},
        {QStringLiteral("password"), Befehl_password},
        {QStringLiteral("unit"), Befehl_unit},
        {QStringLiteral("area"), Befehl_area},
        {QStringLiteral("rates"), Befehl_rates},
    };
    return table;
}

constexpr auto kUsage =
    "Aufruf: talvero-cli [--data-root ORDNER] [--program-dir ORDNER] BEFEHL ...\n"
    "Befehle:\n"
    "  areas\n"
    "  units GEBIET\n"
    "  convert GEBIET EINHEIT WERT [--country LAND] [--scientific] [--lighter|--heavier]\n"
    "  data decrypt DATEI [--key SCHLUESSEL]\n"
    "  data encrypt EINGABE AUSGABE [--key SCHLUESSEL]\n"
    "  weekday DATUM\n"
    "  feasts JAHR [--julian]\n"
    "  molar-mass FORMEL\n"
    "  figure FLAECHE WERTE...\n"
    "  solid KOERPER WERTE...\n"
    "  table TABELLE ...\n"
    "  search BEGRIFF [--symbol] [--exact]\n"
    "  password set [PASSWORT]\n"
    "  unit add GEBIET NAME FAKTOR [--symbol S] [--other-name N] [--field F]\n"
    "           [--country LAND] [--summer TEXT] [--password P]\n"
    "  unit factor GEBIET NAME FAKTOR [--country LAND] [--summer TEXT] [--password P]\n"
    "  unit delete GEBIET NAME [--country LAND] [--password P]\n"
    "  area add NAME GRUNDEINHEIT [--file DATEINAME] [--symbol S] [--other-name N]\n"
    "           [--field F] [--country LAND] [--info TEXT] [--password P]\n"
    "  area delete NAME [--password P]\n"
    "  rates import DATEI [--password P]\n";

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    talvero::Dezimalpunkt_festlegen();
    QTextStream out(stdout);
    Fehlerkanal kanal;
    QTextStream err(&kanal);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    Ausgabe io{out, err};

    QStringList args = app.arguments().mid(1);
    // The folder options count only before the command.
    while (!args.isEmpty() &&
           (args.first() == u"--data-root" || args.first() == u"--program-dir")) {
        if (args.size() < 2) {
            err << kUsage;
            return Falscher_Aufruf;
        }
        const QByteArray var =
            args.first() == u"--data-root" ? "TALVERO_DATA_ROOT" : "TALVERO_PROGRAM_DIR";
        qputenv(var.constData(), QFile::encodeName(QDir(args.at(1)).absolutePath()));
        args.remove(0, 2);
    }
    if (args.size() == 1 && args.first() == u"--version") {
        out << QStringLiteral("talvero-cli ") << QString::fromUtf16(Versionstext) << '\n';
        return Erfolg;
    }
    if (args.size() == 1 && (args.first() == u"--help" || args.first() == u"-h")) {
        out << kUsage;
        return Erfolg;
    }
    if (args.isEmpty()) {
        err << kUsage;
        return Falscher_Aufruf;
    }
    const auto command = befehle().find(args.first());
    if (command == befehle().end()) {
        err << kUsage;
        return Falscher_Aufruf;
    }
    // Pure calculations, the file tools and the reference tables of the program folder
    // work without the data folder.
    static const QStringList ohne_Datenordner = {u"data"_qs,  u"weekday"_qs,    u"feasts"_qs,
                                                 u"table"_qs, u"molar-mass"_qs, u"figure"_qs,
                                                 u"solid"_qs};
    if (!ohne_Datenordner.contains(args.first())) {
        const auto seeded = Datenordner_einrichten();
        if (!seeded) {
            err << seeded.error() << '\n';
            return Fehler;
        }
    }
    const int code = command->second(args.mid(1), io);
    if (code == Falscher_Aufruf)
        err << kUsage;
    err.flush();
    if (code == Fehler && !kanal.beschrieben())
        err << QStringLiteral("Der Befehl konnte nicht ausgeführt werden.") << '\n';
    return code;
}
