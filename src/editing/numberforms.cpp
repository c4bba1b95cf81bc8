// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/numberforms.h"

#include "editing/checks.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace talvero {

QString Wissenschaftlich_Text(long double x, int stellen) {
    if (!std::isfinite(x))
        return QString();
    // to_chars, not printf: the stored form has a decimal point whatever the locale.
    char buffer[64];
    const auto [ende, fehler] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x),
                                              std::chars_format::scientific, stellen);
    if (fehler != std::errc())
        return QString();
    // At least two exponent digits come out; the form has four.
    const QString text = QString::fromLatin1(buffer, ende - buffer);
    const qsizetype e = text.indexOf(u'e');
    const int exponent = text.mid(e + 1).toInt();
    return (std::signbit(x) && x != 0 ? QStringLiteral("-") : QStringLiteral(" ")) + text.left(e) +
           u'E' + (exponent < 0 ? u'-' : u'+') +
           QStringLiteral("%1").arg(std::abs(exponent), 4, 10, QLatin1Char('0'));
}

QString Weltzeit_Stunden_Text(double stunden) {
    return Wissenschaftlich_Text(stunden, 14);
}

QString Faktor_Anzeigeform(long double faktor) {
    return Wissenschaftlich_Text(faktor, 8).replace(u'.', u',');
}

QString Faktor_Eingabeform(const QString& gespeichert, long double faktor) {
    // Longer than any factor typed into the dialog: the stored text is not offered.
    constexpr qsizetype Hoechstens = 40;
    QString text = gespeichert.trimmed();
    text.replace(u'.', u',');
    if (!text.isEmpty() && text.size() <= Hoechstens && Faktor_pruefen(text))
        return text;
    return Faktor_Anzeigeform(faktor);
}

QString Weltzeit_Minuten_Text(long double stunden) {
    const long double minuten = std::nearbyint(stunden * 60.0L);
    if (!(std::fabs(minuten) < 1e18L))
        return QString();
    return QString::number(static_cast<qlonglong>(minuten));
}

} // namespace talvero
