// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/records.h"

#include "common/numbers.h"
#include "database/textcodec.h"
#include "database/tokens.h"

#include <QStringList>
#include <array>

namespace talvero {

long double Faktor_lesen(const QString& text) {
    return Zahl_lesen(text).value_or(0.0L);
}

Typ_Ausgabetext Ausgabetext_aus_Zeile(const QString& line) {
    // The fields as views into the line: a file of a thousand units is read without a
    // list and a string per field. Fields beyond the 23rd are ignored, missing ones
    // are null.
    std::array<QStringView, Feld_Zeitzone> f{};
    const QStringView rest(line);
    qsizetype anfang = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        const qsizetype tab = rest.indexOf(u'\t', anfang);
        f[i] = rest.sliced(anfang, (tab < 0 ? rest.size() : tab) - anfang);
        if (tab < 0)
            break;
        anfang = tab + 1;
    }
    Typ_Ausgabetext t;
    t.Anzeige = true;
    t.Eigene_Einheit = f[1].isEmpty() ? QChar() : f[1].at(0);
    t.Sonstiges = ansiKuerzen(f[2], 5);
    t.Land_Nummer = 0;
    t.Land_Name = f[4].toString();
    t.Bitmap_Nummer = 1;
    t.Kurzzeichen = ansiKuerzen(f[6], 20);
    t.Einheit = ansiKuerzen(f[7], 34);
    t.Mult_Text = f[8].toString();
    t.Mult = Faktor_lesen(t.Mult_Text);
    t.Einheit_auch = ansiKuerzen(f[9], 33);
    t.Uebersetzung = ansiKuerzen(f[10], 32);
    t.Einsatzgebiet = ansiKuerzen(f[11], 27);
    t.entspricht = ansiKuerzen(f[12], 40);
    t.ca_Wert = ansiKuerzen(f[13], 21);
    t.Ort = ansiKuerzen(f[14], 17);
    t.reg_Unterschiede = f[15] == u"j";
    t.gueltig_Zeit = ansiKuerzen(f[16], 15);
    t.zeitliche_Unterschiede = f[17] == u"j";
    t.freier_Infotext = f[18].toString();
    t.Quelle = f[19].toString();
    t.Art = f[20].toString();
    t.Herleitung = f[21].toString();
    // Field 23 of a world-time line: its IANA time zone.
    t.Zeitzone = f[22].trimmed().toString();
    return t;
}

bool Faktor_exakt(const Typ_Ausgabetext& t) {
    return t.Art == QStringLiteral("exakt") || t.Art == QStringLiteral("abgeleitet");
}

QString Eigene_Quelle(const QDate& datum) {
    return QStringLiteral("Eigene Einheit vom ") + datum.toString(QStringLiteral("dd.MM.yyyy"));
}

Typ_GruppenInfo GruppenInfo_aus_Zeile(const QString& line) {
    const QString tab(u'\t');
    return {GetToken(line, tab, 1), GetToken(line, tab, 2), GetToken(line, tab, 3)};
}

} // namespace talvero
