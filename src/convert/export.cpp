// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/export.h"

#include <charconv>
#include <cmath>

namespace talvero {
namespace {

struct Spalten {
    QString Wert;
    QString Einheit;
    QString Land;
    QString Kursdatum;
};

QString Kopfwert(const Listenkopf& kopf) {
    QString s = kopf.Eingabe.trimmed() + u' ' + kopf.Quelleinheit;
    if (!kopf.Quellland.isEmpty())
        s += QStringLiteral(" (") + kopf.Quellland + u')';
    return s;
}

// A field of tab-separated text: tabs and line breaks would start new cells.
QString Tabfeld(QString s) {
    for (QChar& c : s)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return s;
}

QString CSV_Feld(const QString& s, QChar trenner) {
    const bool quoten = s.contains(trenner) || s.contains(u'"') || s.contains(u'\n') ||
                        s.contains(u'\r') || s.startsWith(u' ') || s.endsWith(u' ');
    if (!quoten)
        return s;
    return u'"' + QString(s).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

QString JSON_Text(const QString& s) {
    QString out = QStringLiteral("\"");
    for (const QChar c : s) {
        if (c == u'"' || c == u'\\') {
            out += u'\\';
            out += c;
        } else if (c.unicode() < 0x20) {
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
        } else {
            out += c;
        }
    }
    return out + u'"';
}

QString Zahl_oder_Text(const Listenzeile& z, bool dezimalkomma) {
    return z.Zahl ? Zahl_voll(*z.Zahl, dezimalkomma) : z.Text;
}

} // namespace

void Ergebnisse_eintragen(ObjektListe& liste, const std::vector<Ergebnispaar>& paare) {
    for (std::size_t i = 0; i < liste.size() && i < paare.size(); ++i) {
        liste[i].Rechenergebnis_wiss = paare[i].wiss;
        liste[i].Rechenergebnis_Fliesskomma = paare[i].fliess;
        liste[i].Rechenwert = paare[i].wert;
    }
}

std::vector<Listenzeile> Listenzeilen(const ObjektListe& liste, Sondergebiet art,
                                      bool wissenschaftlich) {
    std::vector<Listenzeile> zeilen;
    zeilen.reserve(liste.size());
    for (const TAusgabetextobject& e : liste) {
        Listenzeile z;
        if (e.Rechenwert && std::isfinite(*e.Rechenwert))
            z.Zahl = e.Rechenwert;
        z.Text =
            wissenschaftlich ? e.Rechenergebnis_wiss.text() : e.Rechenergebnis_Fliesskomma.text();
        z.Einheit = e.Ausgabetext.Einheit;
        z.Land = e.Ausgabetext.Land_Name;
        // The rates file's date stands in the eleventh field of a currency line.
        if (art == Sondergebiet::Waehrungen)
            z.Kursdatum = e.Ausgabetext.Uebersetzung;
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

QString Zahl_voll(long double x, bool dezimalkomma) {
    if (x == 0)
        x = 0; // no "-0"
    char puffer[64];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::general, 17);
    QString s = QString::fromLatin1(puffer, r.ptr - puffer);
    if (dezimalkomma)
        s.replace(u'.', u',');
    return s;
}

QString Liste_als_Text(const Listenkopf& kopf, const std::vector<Listenzeile>& zeilen,
                       Listenformat format) {
    const bool kurse = Sondergebiet_von(kopf.Gebietname) == Sondergebiet::Waehrungen;
    const bool komma = format == Listenformat::Tabulatoren || format == Listenformat::CSV_deutsch ||
                       format == Listenformat::HTML;
    QString out;
    out.reserve(static_cast<qsizetype>(zeilen.size()) * 64 + 256);

    if (format == Listenformat::JSON) {
        out += QStringLiteral("{\"gebiet\":") + JSON_Text(kopf.Gebietname) +
               QStringLiteral(",\"eingabe\":") + JSON_Text(kopf.Eingabe.trimmed()) +
               QStringLiteral(",\"einheit\":") + JSON_Text(kopf.Quelleinheit) +
               QStringLiteral(",\"land\":") + JSON_Text(kopf.Quellland) +
               QStringLiteral(",\"ergebnisse\":[");
        bool erste = true;
        for (const Listenzeile& z : zeilen) {
            out += erste ? QStringLiteral("\n  {") : QStringLiteral(",\n  {");
            erste = false;
            out += QStringLiteral("\"einheit\":") + JSON_Text(z.Einheit) +
                   QStringLiteral(",\"land\":") + JSON_Text(z.Land) + QStringLiteral(",\"wert\":") +
                   (z.Zahl ? Zahl_voll(*z.Zahl, false) : QStringLiteral("null")) +
                   QStringLiteral(",\"text\":") + JSON_Text(z.Text);
            if (kurse)
                out += QStringLiteral(",\"kursdatum\":") + JSON_Text(z.Kursdatum);
            out += u'}';
        }
        out += QStringLiteral("\n]}\n");
        return out;
    }

    const auto zeile = [&](const Spalten& s, bool kopfzeile) {
        QStringList felder{s.Wert, s.Einheit, s.Land};
        if (kurse)
            felder << s.Kursdatum;
        switch (format) {
        case Listenformat::Tabulatoren:
            for (QString& f : felder)
                f = Tabfeld(f);
            out += felder.join(u'\t') + u'\n';
            break;
        case Listenformat::CSV_deutsch:
        case Listenformat::CSV_international: {
            const QChar trenner = format == Listenformat::CSV_deutsch ? u';' : u',';
            for (QString& f : felder)
                f = CSV_Feld(f, trenner);
            out += felder.join(trenner) + QStringLiteral("\r\n");
            break;
        }
        case Listenformat::HTML: {
            const QString zelle = kopfzeile ? QStringLiteral("th") : QStringLiteral("td");
            out += QStringLiteral("<tr>");
            for (const QString& f : felder)
                out +=
                    u'<' + zelle + u'>' + f.toHtmlEscaped() + QStringLiteral("</") + zelle + u'>';
            out += QStringLiteral("</tr>\n");
            break;
        }
        case Listenformat::JSON:
            break;
        }
    };

    if (format == Listenformat::HTML)
        out += QStringLiteral("<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta "
                              "charset=\"utf-8\">\n<title>") +
               (kopf.Gebietname + QStringLiteral(": ") + Kopfwert(kopf)).toHtmlEscaped() +
               QStringLiteral("</title>\n</head>\n<body>\n<table>\n<thead>\n");
    zeile({Kopfwert(kopf), QStringLiteral("Einheit"), QStringLiteral("Land"),
           QStringLiteral("Kursdatum")},
          true);
    if (format == Listenformat::HTML)
        out += QStringLiteral("</thead>\n<tbody>\n");
    for (const Listenzeile& z : zeilen)
        zeile({Zahl_oder_Text(z, komma), z.Einheit, z.Land, z.Kursdatum}, false);
    if (format == Listenformat::HTML)
        out += QStringLiteral("</tbody>\n</table>\n</body>\n</html>\n");
    return out;
}

} // namespace talvero
