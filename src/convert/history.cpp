// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/history.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <utility>

namespace talvero {
namespace {

long double Zehnerpotenz(int n) {
    static const auto potenzen = [] {
        std::array<long double, 16> p{};
        p[0] = 1;
        for (std::size_t i = 1; i < p.size(); ++i)
            p[i] = p[i - 1] * 10;
        return p;
    }();
    return potenzen[std::size_t(n)];
}

} // namespace

long double Kurs_entpacken(Gepackter_Kurs k) {
    return static_cast<long double>(k >> 4) / Zehnerpotenz(int(k & 15u));
}

std::optional<Gepackter_Kurs> Kurs_packen(QStringView text) {
    text = text.trimmed();
    // The published decimal text, kept exactly when it fits.
    quint64 mantisse = 0;
    int stellen = -1;
    bool ziffern = false;
    bool einfach = !text.isEmpty();
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9' && mantisse < 100'000'000'000'000ull) {
            mantisse = mantisse * 10 + quint64(c.unicode() - u'0');
            ziffern = true;
            if (stellen >= 0)
                ++stellen;
        } else if (c == u'.' && stellen < 0) {
            stellen = 0;
        } else {
            einfach = false;
            break;
        }
    }
    if (einfach && ziffern) {
        int d = std::max(stellen, 0);
        while (d > 0 && mantisse % 10 == 0) {
            mantisse /= 10;
            --d;
        }
        if (mantisse > 0 && mantisse <= Groesste_Mantisse && d <= 15)
            return Gepackter_Kurs(mantisse << 4 | quint64(d));
    }
    // Anything else is read as a number and rounded to the most decimals that fit.
    const QByteArray zeichen = text.toLatin1();
    long double x = 0;
    const auto r = std::from_chars(zeichen.cbegin(), zeichen.cend(), x);
    if (r.ec != std::errc() || r.ptr != zeichen.cend() || !std::isfinite(x) || x <= 0)
        return std::nullopt;
    for (int d = 15; d >= 0; --d) {
        const long double m = std::nearbyint(x * Zehnerpotenz(d));
        if (m >= 1 && m <= Groesste_Mantisse)
            return Gepackter_Kurs(quint64(m) << 4 | quint64(d));
    }
    return std::nullopt;
}

QDate Kurshistorie::Erster_Tag() const {
    return Tage.empty() ? QDate() : QDate::fromJulianDay(Tage.front());
}

QDate Kurshistorie::Letzter_Tag() const {
    return Tage.empty() ? QDate() : QDate::fromJulianDay(Tage.back());
}

int Kurshistorie::Spalte(QStringView code) const {
    for (qsizetype i = 0; i < Codes.size(); ++i)
        if (Codes[i] == code)
            return int(i);
    return -1;
}

qsizetype Kurshistorie::Fixingzeile(QDate tag) const {
    if (!tag.isValid())
        return -1;
    const auto nach = std::upper_bound(Tage.begin(), Tage.end(), qint32(tag.toJulianDay()));
    return qsizetype(nach - Tage.begin()) - 1;
}

std::optional<long double> Kurshistorie::Kurs(qsizetype zeile, int spalte) const {
    if (zeile < 0 || std::cmp_greater_equal(zeile, Tage.size()) || spalte < 0 ||
        spalte >= Codes.size())
        return std::nullopt;
    const Gepackter_Kurs k =
        Werte[std::size_t(zeile) * std::size_t(Codes.size()) + std::size_t(spalte)];
    if (k == 0)
        return std::nullopt;
    return Kurs_entpacken(k);
}

std::size_t Kurshistorie::Speicherbedarf() const {
    std::size_t n = sizeof(*this) + Tage.capacity() * sizeof(qint32) +
                    Werte.capacity() * sizeof(Gepackter_Kurs);
    for (const QString& c : Codes)
        n += sizeof(QString) + std::size_t(c.capacity()) * sizeof(QChar);
    return n;
}

Kurshistorie Historien_vereinen(const Kurshistorie& alt, const Kurshistorie& neu) {
    Kurshistorie h;
    h.Codes = alt.Codes;
    for (const QString& c : neu.Codes)
        if (!h.Codes.contains(c))
            h.Codes << c;
    // For every day, the source and its row; the new file wins.
    std::map<qint32, std::pair<const Kurshistorie*, std::size_t>> tage;
    for (std::size_t i = 0; i < alt.Tage.size(); ++i)
        tage[alt.Tage[i]] = {&alt, i};
    for (std::size_t i = 0; i < neu.Tage.size(); ++i)
        tage[neu.Tage[i]] = {&neu, i};
    const std::size_t breite = std::size_t(h.Codes.size());
    h.Tage.reserve(tage.size());
    h.Werte.assign(tage.size() * breite, 0);
    std::vector<int> spalten_alt, spalten_neu;
    for (const QString& c : alt.Codes)
        spalten_alt.push_back(h.Spalte(c));
    for (const QString& c : neu.Codes)
        spalten_neu.push_back(h.Spalte(c));
    std::size_t zeile = 0;
    for (const auto& [tag, quelle] : tage) {
        h.Tage.push_back(tag);
        const auto& [q, i] = quelle;
        const std::vector<int>& spalten = q == &alt ? spalten_alt : spalten_neu;
        const std::size_t qbreite = std::size_t(q->Codes.size());
        for (std::size_t s = 0; s < qbreite; ++s)
            h.Werte[zeile * breite + std::size_t(spalten[s])] = q->Werte[i * qbreite + s];
        ++zeile;
    }
    return h;
}

} // namespace talvero
