#include "cli/commands.h"

#include "database/areatable.h"
#include "database/atomicfile.h"
#include "database/datafile.h"
#include "database/folders.h"
#include "database/keys.h"
#include "database/records.h"
#include "database/textcodec.h"

#include <QDir>

namespace talvero::cli {

QString Option_nehmen(QStringList& args, const QString& name, bool& ok) {
    const qsizetype i = args.indexOf(name);
    if (i < 0)
        return {};
    if (i + 1 >= args.size()) {
        ok = false;
        args.removeAt(i);
        return {};
    }
    const QString value = args.at(i + 1);
    args.remove(i, 2);
    return value;
}

bool Schalter_nehmen(QStringList& args, const QString& name) {
    return args.removeAll(name) > 0;
}

int Befehl_areas(const QStringList& args, Ausgabe& io) {
    if (!args.isEmpty())
        return Falscher_Aufruf;
    const auto areas = Gebiete_laden();
    if (!areas) {
        io.err << areas.error() << '\n';
        return Fehler;
    }
    for (const Typ_GruppenInfo& g : *areas)
        io.out << g.Gebietname << '\t' << g.Dateiname << '\t' << g.Grundeinheit << '\n';
    return Erfolg;
}

std::expected<Gebietsdatei, QString> Gebietsdatei_lesen(const QString& Gebietname) {
    const auto areas = Gebiete_laden();
    if (!areas)
        return std::unexpected(areas.error());
    const auto area = std::ranges::find(*areas, Gebietname, &Typ_GruppenInfo::Gebietname);
    if (area == areas->end())
        return std::unexpected(QStringLiteral("Das Gebiet \"%1\" gibt es nicht.").arg(Gebietname));
    auto lines = Datendatei_lesen(area->Dateiname);
    if (!lines)
        return std::unexpected(lines.error());
    return Gebietsdatei{*area, std::move(*lines)};
}

int Befehl_units(const QStringList& args, Ausgabe& io) {
    if (args.size() != 1)
        return Falscher_Aufruf;
    const auto datei = Gebietsdatei_lesen(args.first());
    if (!datei) {
        io.err << datei.error() << '\n';
        return Fehler;
    }
    for (const QString& line : datei->Zeilen) {
        const Typ_Ausgabetext unit = Ausgabetext_aus_Zeile(line);
        io.out << unit.Einheit << '\t' << unit.Land_Name << '\t' << unit.Kurzzeichen << '\n';
    }
    return Erfolg;
}

int Befehl_data(const QStringList& given, Ausgabe& io) {
    QStringList args = given;
    bool ok = true;
    QString key = Option_nehmen(args, QStringLiteral("--key"), ok);
    if (!ok || args.isEmpty())
        return Falscher_Aufruf;
    if (key.isNull())
        key = Schluessel1();
    const QString verb = args.takeFirst();
    if (verb == u"decrypt" && args.size() == 1) {
        const auto lines = Datei_oeffnen_und_entschluesseln(args.first(), key);
        if (!lines) {
            io.err << lines.error() << '\n';
            return Fehler;
        }
        for (const QString& line : *lines)
            io.out << line << '\n';
        return Erfolg;
    }
    if (verb == u"encrypt" && args.size() == 2) {
        const auto bytes = Datei_lesen(args.at(0));
        if (!bytes) {
            io.err << bytes.error() << '\n';
            return Fehler;
        }
        // The input is UTF-8 (a byte-order mark is allowed); a line that is not, or a
        // character the code page of the file lacks, would silently become "?".
        const auto lines = Utf8_Zeilen_lesen(*bytes);
        if (!lines) {
            const QString file = QDir::toNativeSeparators(args.at(0));
            io.err << (lines.error().Zeichen.isEmpty()
                           ? QStringLiteral("Die Datei \"%1\" ist in Zeile %2 kein gültiger "
                                            "UTF-8-Text. Es wurde nichts geschrieben.")
                                 .arg(file)
                                 .arg(lines.error().Zeile)
                           : QStringLiteral("Die Datei \"%1\" enthält in Zeile %2 das Zeichen "
                                            "\"%3\", das in einer Datendatei (Windows-1252) "
                                            "nicht gespeichert werden kann. Es wurde nichts "
                                            "geschrieben.")
                                 .arg(file)
                                 .arg(lines.error().Zeile)
                                 .arg(lines.error().Zeichen))
                   << '\n';
            return Fehler;
        }
        const auto written = Datei_verschluesseln_und_speichern(*lines, args.at(1), key);
        if (!written) {
            io.err << written.error() << '\n';
            return Fehler;
        }
        return Erfolg;
    }
    return Falscher_Aufruf;
}

} // namespace talvero::cli
