// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/rates_import.h"

#include "common/numbers.h"
#include "database/areatable.h"
#include "database/change.h"
#include "database/readfile.h"
#include "database/records.h"
#include "database/tokens.h"
#include "rates/historyfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <set>

namespace talvero {
namespace {

const QString Tab = QStringLiteral("\t");

// Fields of a currency line (1-based).
constexpr int Feld_Code = 3;
constexpr int Feld_Faktor = 9;
constexpr int Feld_Stand = 11;
constexpr int Feld_Euro = 13;
constexpr int Feld_Einheit = 14;
constexpr int Feld_Text = 19;

QString Deutsch(QString zahl) {
    return TausenderTrennzeichen(zahl.replace(u'.', u','));
}

// A number with `stellen` significant digits, without exponent and trailing zeros.
QString Signifikant(long double x, int stellen) {
    const int vorne = static_cast<int>(std::floor(std::log10(static_cast<double>(x))));
    const int nachkomma = std::max(0, stellen - 1 - vorne);
    QString text = QString::number(static_cast<double>(x), 'f', nachkomma);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return Deutsch(text);
}

// The rate as published (up to 10 significant digits, as the files give them).
QString Kurstext(long double kurs) {
    return Deutsch(QString::number(static_cast<double>(kurs), 'g', 10));
}

QString Faktortext(long double faktor) {
    return QString::number(static_cast<double>(faktor), 'g', 15);
}

// The euro's value in the currency: the published rate, or five digits of a derived one.
void Texte_setzen(QString& zeile, const QString& code, long double faktor, const QString& kurs) {
    zeile = SetToken(zeile, u"1 € = "_qs + kurs + u' ' + code, Feld_Euro);
    zeile = SetToken(zeile, u"1 "_qs + code + u" = "_qs + Signifikant(faktor, 4) + u" €"_qs,
                     Feld_Einheit);
}

// "vom 9.5.2025 (1 € = 1,1252 USD)" in the free text names the rate it rests on.
void Freitext_setzen(QString& zeile, const Referenzkurse& kurse) {
    static const QRegularExpression bezug(
        u"vom \\d{1,2}\\.\\d{1,2}\\.\\d{4} \\(1 € = [\\d.,]+ ([A-Z]{3})\\)"_qs);
    QString text = GetToken(zeile, Tab, Feld_Text);
    const QRegularExpressionMatch m = bezug.match(text);
    if (!m.hasMatch() || !kurse.Kurse.contains(m.captured(1)))
        return;
    const QString code = m.captured(1);
    text.replace(m.capturedStart(), m.capturedLength(),
                 u"vom "_qs + kurse.Datum.toString(u"d.M.yyyy"_qs) + u" (1 € = "_qs +
                     Kurstext(kurse.Kurse.at(code)) + u' ' + code + u')');
    zeile = SetToken(zeile, text, Feld_Text);
}

} // namespace

Kursuebernahme Kurse_uebernehmen(const QStringList& zeilen, const Referenzkurse& kurse) {
    Kursuebernahme u;
    u.Datum = kurse.Datum;
    u.Zeilen = zeilen;
    const QString datum = kurse.Datum.toString(u"dd.MM.yyyy"_qs);

    // The dollar's old and new value in euro, for the currencies derived from it.
    long double dollar_alt = 0;
    for (const QString& z : zeilen)
        if (GetToken(z, Tab, Feld_Code).trimmed() == u"USD")
            dollar_alt = Faktor_lesen(GetToken(z, Tab, Feld_Faktor));
    const auto dollar = kurse.Kurse.find(u"USD"_qs);
    const long double dollar_neu = dollar == kurse.Kurse.end() ? 0 : 1.0L / dollar->second;

    std::set<QString> mit_Einheit;
    for (QString& zeile : u.Zeilen) {
        const QString code = GetToken(zeile, Tab, Feld_Code).trimmed().toUpper();
        const QString stand = GetToken(zeile, Tab, Feld_Stand);
        mit_Einheit.insert(code);
        if (code == u"EUR" || stand.startsWith(u"fest"))
            continue;
        long double faktor = 0;
        QString art;
        QString kurstext;
        if (stand.contains(u"(abgeleitet)")) {
            const long double alt = Faktor_lesen(GetToken(zeile, Tab, Feld_Faktor));
            if (dollar_alt <= 0 || dollar_neu <= 0 || alt <= 0)
                continue;
            faktor = alt / dollar_alt * dollar_neu;
            art = u" (abgeleitet)"_qs;
            kurstext = Signifikant(1.0L / faktor, 5);
            ++u.Abgeleitet;
        } else if (const auto kurs = kurse.Kurse.find(code); kurs != kurse.Kurse.end()) {
            faktor = 1.0L / kurs->second;
            art = u" (EZB-Referenzkurs)"_qs;
            kurstext = Kurstext(kurs->second);
            ++u.Uebernommen;
        } else {
            continue;
        }
        zeile = SetToken(zeile, Faktortext(faktor), Feld_Faktor);
        zeile = SetToken(zeile, datum + art, Feld_Stand);
        Texte_setzen(zeile, code, faktor, kurstext);
        Freitext_setzen(zeile, kurse);
    }
    for (const auto& [code, kurs] : kurse.Kurse)
        if (!mit_Einheit.contains(code))
            u.Ohne_Einheit << code;
    return u;
}

std::expected<Kursuebernahme, QString> Wechselkurse_importieren(const QString& kursdatei) {
    // Only a regular file of at most Kursdatei_Hoechstgroesse, opened without blocking.
    static_assert(Kursdatei_Hoechstgroesse == 64 * 1024 * 1024);
    const auto inhalt = Datei_lesen(kursdatei, Dateiart::Kursdatei);
    if (!inhalt)
        return std::unexpected(inhalt.error());
    const auto kurse = Kursdatei_lesen(*inhalt);
    if (!kurse)
        return std::unexpected(kurse.error());
    const auto tage = Kurshistorie_lesen(*inhalt);
    if (!tage)
        return std::unexpected(tage.error());

    // The one file "Währungen" names, read, changed and written under the lock.
    return Datenordner_aendern(
        [&](Ordneraenderung& aenderung) -> std::expected<Kursuebernahme, QString> {
            const auto gebiete = Gebiete_laden();
            if (!gebiete)
                return std::unexpected(gebiete.error());
            const auto gebiet =
                std::ranges::find(*gebiete, u"Währungen"_qs, &Typ_GruppenInfo::Gebietname);
            if (gebiet == gebiete->end())
                return std::unexpected(QStringLiteral("Das Gebiet \"Währungen\" gibt es nicht."));
            const auto zeilen = Datendatei_lesen(gebiet->Dateiname);
            if (!zeilen)
                return std::unexpected(zeilen.error());
            Kursuebernahme u = Kurse_uebernehmen(*zeilen, *kurse);
            if (auto r = aenderung.Datendatei_schreiben(gebiet->Dateiname, u.Zeilen); !r)
                return std::unexpected(r.error());
            // A damaged history is replaced by a full one, never joined with.
            const auto bisher = Gespeicherte_Kurshistorie();
            const bool mit_bisher = bisher && bisher->has_value();
            if (tage->Tage.size() > 1 || mit_bisher) {
                const Kurshistorie h = mit_bisher ? Historien_vereinen(**bisher, *tage) : *tage;
                const auto bytes = Kurshistorie_verschluesseln(h);
                if (!bytes)
                    return std::unexpected(bytes.error());
                aenderung.Schreiben(Kurshistorie_Dateiname(), *bytes);
                u.Historientage = qsizetype(h.Tage.size());
                u.Historie_von = h.Erster_Tag();
                u.Historie_bis = h.Letzter_Tag();
            }
            return u;
        },
        [](const QString& text) { return std::unexpected(text); });
}

QString Kursuebernahme_Meldung(const Kursuebernahme& u) {
    QString text = QStringLiteral("Die Wechselkurse vom %1 wurden übernommen: %2 Kurse aus der "
                                  "Datei, %3 daraus abgeleitete Kurse.")
                       .arg(u.Datum.toString(u"dd.MM.yyyy"_qs))
                       .arg(u.Uebernommen)
                       .arg(u.Abgeleitet);
    if (u.Historientage > 0)
        text += QStringLiteral("\n\nKurshistorie für Kurse an einem Datum: %1 Tage vom %2 bis "
                               "zum %3.")
                    .arg(u.Historientage)
                    .arg(u.Historie_von.toString(u"dd.MM.yyyy"_qs),
                         u.Historie_bis.toString(u"dd.MM.yyyy"_qs));
    if (!u.Ohne_Einheit.isEmpty())
        text += QStringLiteral("\n\nWährungen der Datei ohne Einheit in Talvero: ") +
                u.Ohne_Einheit.join(u", "_qs) + u'.';
    return text;
}

} // namespace talvero
