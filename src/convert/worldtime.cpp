// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/integers.h"
#include "convert/routines.h"

#include <QDateTime>
#include <QTimeZone>
#include <cmath>

namespace talvero {
namespace {

constexpr qint64 Tag = 1440; // minutes

// Offsets beyond this many minutes are not time zones; such a unit shows no time.
constexpr long double Groesster_Versatz = 1e12L;

// A zone's offset from the reference time in whole minutes (5.5 hours are 330).
std::optional<qint64> Versatz(const TAusgabetextobject& e) {
    const long double minuten = std::nearbyint(e.Ausgabetext.Mult * 60.0L);
    if (!(std::fabs(minuten) <= Groesster_Versatz))
        return std::nullopt;
    return static_cast<qint64>(minuten);
}

QString zweistellig(qint64 n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The clock time of minute n counted from midnight of the source day, with the day
// it falls on: " nä. Tag", " Vortag", or the number of days for anything further.
QString Uhrzeit_Text(qint64 n) {
    // Floor division, so that times before midnight land on the day before.
    qint64 tage = n / Tag;
    if (n % Tag < 0)
        --tage;
    n -= tage * Tag;
    QString text = zweistellig(n / 60) + u':' + zweistellig(n % 60);
    if (tage == 1)
        text += QStringLiteral(" nä. Tag");
    else if (tage == -1)
        text += QStringLiteral(" Vortag");
    else if (tage != 0)
        text += QStringLiteral(" %1%2 Tage").arg(tage > 0 ? u"+" : u"").arg(tage);
    return text;
}

QString Versatztext(qint64 minuten) {
    const qint64 betrag = minuten < 0 ? -minuten : minuten;
    return QStringLiteral("UTC%1%2:%3")
        .arg(QChar(minuten < 0 ? u'-' : u'+'))
        .arg(zweistellig(betrag / 60), zweistellig(betrag % 60));
}

// A zone's offset at an instant: from the time-zone database when the line names a zone
// the system knows, else the line's fixed offset; with the rule that gave it.
struct Zonenversatz {
    std::optional<qint64> sekunden;
    QString Regel;
};

Zonenversatz Versatz_am(const TAusgabetextobject& e, const QDateTime& utc) {
    const QString& id = e.Ausgabetext.Zeitzone;
    if (!id.isEmpty()) {
        const QTimeZone zone(id.toLatin1());
        if (zone.isValid()) {
            const qint64 sekunden = zone.offsetFromUtc(utc);
            const qint64 m = sekunden / 60;
            return {
                sekunden,
                QStringLiteral("%1 am %2: %3%4")
                    .arg(id, utc.toTimeZone(zone).date().toString(u"dd.MM.yyyy"_qs), Versatztext(m),
                         zone.isDaylightTime(utc) ? QStringLiteral(", Sommerzeit") : QString())};
        }
    }
    const std::optional<qint64> fest = Versatz(e);
    return {fest ? std::optional<qint64>(*fest * 60) : std::nullopt,
            fest ? QStringLiteral("fester Versatz %1 (ohne Zeitzone, ohne Sommerzeit)")
                       .arg(Versatztext(*fest))
                 : QString()};
}

// The clock time t (minutes from midnight of `tag` in the source zone) in every zone,
// with the offsets of that instant.
Umrechnungsergebnis Weltzeit_am_Tag(const Umrechnungsauftrag& auftrag, qint64 t) {
    const ObjektListe& eintraege = *auftrag.Eintraege;
    const TAusgabetextobject& quelle = eintraege[auftrag.Quellindex];
    const QDate tag = auftrag.Datum;
    // The instant: the wall-clock time in the source zone, or the fixed offset.
    const QDateTime mitternacht_utc(tag, QTime(0, 0), QTimeZone::utc());
    std::optional<QDateTime> utc;
    if (const QTimeZone zone(quelle.Ausgabetext.Zeitzone.toLatin1());
        !quelle.Ausgabetext.Zeitzone.isEmpty() && zone.isValid()) {
        qint64 tage = t / Tag;
        if (t % Tag < 0)
            --tage;
        const qint64 rest = t - tage * Tag;
        utc = QDateTime(tag.addDays(tage), QTime(int(rest / 60), int(rest % 60)), zone).toUTC();
    } else if (const auto fest = Versatz(quelle)) {
        utc = mitternacht_utc.addSecs((t - *fest) * 60);
    }
    if (!utc || !utc->isValid())
        return Abbruch(
            Wertfehler(QStringLiteral("Die Zeit der Ausgangszone am %1 ist nicht bestimmbar.")
                           .arg(tag.toString(u"dd.MM.yyyy"_qs))));
    std::vector<Ergebnispaar> paare;
    std::vector<QString> regeln;
    paare.reserve(eintraege.size());
    regeln.reserve(eintraege.size());
    // Seconds since the source day's midnight on the UTC clock; old zones had offsets
    // with seconds, and a clock shows the minute begun.
    const qint64 basis = mitternacht_utc.secsTo(*utc);
    const auto minute = [](qint64 sekunden) { return sekunden / 60 - (sekunden % 60 < 0 ? 1 : 0); };
    for (const TAusgabetextobject& e : eintraege) {
        const Zonenversatz v = Versatz_am(e, *utc);
        paare.push_back(
            Textpaar(v.sekunden ? Uhrzeit_Text(minute(basis + *v.sekunden)) : Keine_Angabe()));
        regeln.push_back(v.Regel);
    }
    Umrechnungsergebnis ergebnis = Ergebnisse(std::move(paare));
    ergebnis.Regeln = std::move(regeln);
    ergebnis.Stand = QStringLiteral("Zeiten am %1").arg(tag.toString(u"dd.MM.yyyy"_qs));
    return ergebnis;
}

} // namespace

Umrechnungsergebnis Rechnen_Weltzeit(const Umrechnungsauftrag& auftrag) {
    const Meldung fehler = Wertfehler(Falsche_Eingabe(u"Uhrzeit im Format >> hh:mm << eingeben!"));
    const QString text = auftrag.Eingabe.trimmed();
    const qsizetype doppelpunkt = text.indexOf(u':');
    if (doppelpunkt < 0)
        return Abbruch(fehler);
    const auto stunden = Ganzzahl_lesen(QStringView(text).left(doppelpunkt));
    const auto minuten = Ganzzahl_lesen(QStringView(text).mid(doppelpunkt + 1));
    if (!stunden || !minuten)
        return Abbruch(fehler);
    // Minutes may exceed 59 (10:75 is 11:15) and parts may be negative (-1:30 is half
    // past eleven the evening before), but the time must lie within one day either side.
    qint64 t = qint64(*stunden) * 60 + *minuten;
    if (t == Tag)
        t = 0; // 24:00 counts as midnight
    if (t > Tag || t < -Tag)
        return Abbruch(fehler);

    if (auftrag.Datum.isValid())
        return Weltzeit_am_Tag(auftrag, t);
    const ObjektListe& eintraege = *auftrag.Eintraege;
    const std::optional<qint64> quelle = Versatz(eintraege[auftrag.Quellindex]);
    std::vector<Ergebnispaar> paare;
    paare.reserve(eintraege.size());
    for (const TAusgabetextobject& e : eintraege) {
        const std::optional<qint64> ziel = Versatz(e);
        if (quelle && ziel)
            paare.push_back(Textpaar(Uhrzeit_Text(*ziel + t - *quelle)));
        else
            paare.push_back(Textpaar(Keine_Angabe()));
    }
    return Ergebnisse(std::move(paare));
}

} // namespace talvero
