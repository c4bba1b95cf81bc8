#include "editing/numberforms.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace talvero {

QString Wissenschaftlich_Text(long double x, int stellen) {
    if (!std::isfinite(x))
        return QString();
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*LE", stellen, std::fabs(x));
    // The C library writes at least two exponent digits; the form has four.
    const QString text = QString::fromLatin1(buffer);
    const qsizetype e = text.indexOf(u'E');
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

QString Weltzeit_Minuten_Text(long double stunden) {
    const long double minuten = std::nearbyint(stunden * 60.0L);
    if (!(std::fabs(minuten) < 1e18L))
        return QString();
    return QString::number(static_cast<qlonglong>(minuten));
}

} // namespace talvero
