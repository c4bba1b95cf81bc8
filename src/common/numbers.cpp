// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/numbers.h"

#include <QStringList>
#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <string>

namespace talvero {

void Dezimalpunkt_festlegen() {
    std::setlocale(LC_NUMERIC, "C");
}
namespace {

// A formatted number as bytes: the result texts are built here and become a QString
// once, which keeps a thousand results per computation cheap.
struct Text {
    char data[160];
    int size = 0;

    QString toQString() const { return QString::fromLatin1(data, size); }
    void commaForPoint() {
        for (int i = 0; i < size; ++i)
            if (data[i] == '.')
                data[i] = ',';
    }
};

// double's printing is much faster than long double's and yields the same rounded
// digits for the 7 and about 11 places shown; huge and tiny values keep long double.
bool viaDouble(long double x) {
    const long double a = std::fabs(x);
    return a == 0 || (a >= 1e-300L && a < 1e15L);
}

Text scientific(long double x) {
    Text t;
    char digits[64];
    const long double a = std::fabs(x);
    const auto r =
        viaDouble(a)
            ? std::to_chars(digits, digits + sizeof digits, static_cast<double>(a),
                            std::chars_format::scientific, 6)
            : std::to_chars(digits, digits + sizeof digits, a, std::chars_format::scientific, 6);
    const char* e = std::find(digits, r.ptr, 'e');
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), r.ptr, exponent);
    if (x < 0)
        t.data[t.size++] = '-';
    for (const char* p = digits; p != e; ++p)
        t.data[t.size++] = *p == '.' ? ',' : *p;
    t.data[t.size++] = 'E';
    t.data[t.size++] = exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    for (int div = 1000; div > 0; div /= 10)
        t.data[t.size++] = static_cast<char>('0' + magnitude / div % 10);
    return t;
}

std::optional<Text> fixed(long double x, int d) {
    Text t;
    const auto r = viaDouble(x) ? std::to_chars(t.data, t.data + sizeof t.data,
                                                static_cast<double>(x), std::chars_format::fixed, d)
                                : std::to_chars(t.data, t.data + sizeof t.data, x,
                                                std::chars_format::fixed, d);
    if (r.ec != std::errc())
        return std::nullopt;
    t.size = static_cast<int>(r.ptr - t.data);
    t.commaForPoint();
    return t;
}

QString fixedText(long double x, int d) {
    if (const auto t = fixed(x, d))
        return t->toQString();
    // Only huge magnitudes need more room than the everyday buffer.
    std::string big(5200, '\0');
    const auto r =
        std::to_chars(big.data(), big.data() + big.size(), x, std::chars_format::fixed, d);
    return Tausche(QString::fromLatin1(big.data(), r.ptr - big.data()), u'.', u',');
}

// Reads the plain digits of a number ("1234.5", ".5", "1e-3").
std::optional<long double> Umwandeln(const std::string& s, bool negative) {
    long double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // An exponent so small that the value vanishes is zero; one too large is unreadable.
        const auto e = s.find_first_of("eE");
        if (e != std::string::npos && s[e + 1] == '-')
            return negative ? -0.0L : 0.0L;
        return std::nullopt;
    }
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return negative ? -v : v;
}

} // namespace

QString Tausche(const QString& Wort, QChar Ist, QChar Soll) {
    QString out = Wort;
    out.replace(Ist, Soll);
    return out;
}

std::optional<long double> Zahl_lesen(const QString& text) {
    const QString t = Tausche(text, u',', u'.');
    qsizetype i = 0;
    while (i < t.size() && t.at(i) == u' ')
        ++i;
    bool negative = false;
    if (i < t.size() && (t.at(i) == u'+' || t.at(i) == u'-')) {
        negative = t.at(i) == u'-';
        ++i;
    }
    // Check the shape ourselves: from_chars alone would accept "inf", "nan" and hex.
    const qsizetype start = i;
    qsizetype digits = 0;
    while (i < t.size() && t.at(i).isDigit() && t.at(i).unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < t.size() && t.at(i) == u'.') {
        ++i;
        while (i < t.size() && t.at(i).unicode() >= '0' && t.at(i).unicode() <= '9') {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < t.size() && (t.at(i) == u'e' || t.at(i) == u'E')) {
        ++i;
        if (i < t.size() && (t.at(i) == u'+' || t.at(i) == u'-'))
            ++i;
        qsizetype expDigits = 0;
        while (i < t.size() && t.at(i).unicode() >= '0' && t.at(i).unicode() <= '9') {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != t.size())
        return std::nullopt;
    return Umwandeln(t.mid(start).toStdString(), negative);
}

namespace {

// Blanks a pasted number may have around it or between its groups.
bool Ist_Leerraum(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\u00A0' ||
           c == u'\u2009' || c == u'\u202F';
}

bool Ist_Ziffer(QChar c) {
    return c.unicode() >= '0' && c.unicode() <= '9';
}

bool Ist_Minus(QChar c) {
    return c == u'-' || c == u'\u2212';
}

// Digit groups of three after the first: "1.234.567", "12 345"; the first has one to
// three digits and no leading zero.
bool Gruppiert(const QStringList& gruppen) {
    if (gruppen.front().isEmpty() || gruppen.front().size() > 3 || gruppen.front().front() == u'0')
        return false;
    return std::all_of(gruppen.begin() + 1, gruppen.end(),
                       [](const QString& g) { return g.size() == 3; });
}

} // namespace

std::optional<Gelesener_Wert> Wert_lesen(QStringView text) {
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && Ist_Leerraum(text[anfang]))
        ++anfang;
    while (ende > anfang && Ist_Leerraum(text[ende - 1]))
        --ende;
    QStringView t = text.sliced(anfang, ende - anfang);
    if (t.isEmpty())
        return std::nullopt;

    bool negativ = false;
    if (t.front() == u'+' || Ist_Minus(t.front())) {
        negativ = t.front() != u'+';
        t = t.sliced(1);
    }
    // The exponent: "e" or "E", an optional sign and digits, at the end.
    QString exponent;
    const qsizetype e = std::max(t.indexOf(u'e'), t.indexOf(u'E'));
    QStringView mantisse = t;
    if (e >= 0) {
        QStringView rest = t.sliced(e + 1);
        mantisse = t.first(e);
        exponent = QStringLiteral("e");
        if (!rest.isEmpty() && (rest.front() == u'+' || Ist_Minus(rest.front()))) {
            exponent += rest.front() == u'+' ? u'+' : u'-';
            rest = rest.sliced(1);
        }
        if (rest.isEmpty() || !std::all_of(rest.begin(), rest.end(), Ist_Ziffer))
            return std::nullopt;
        exponent += rest;
    }

    // Runs of digits between single separators.
    QStringList gruppen{QString()};
    QString trenner;
    for (const QChar c : mantisse) {
        if (Ist_Ziffer(c)) {
            gruppen.back() += c;
            continue;
        }
        const QChar art = Ist_Leerraum(c) ? u' ' : c;
        if (art != u' ' && art != u'.' && art != u',')
            return std::nullopt;
        if (gruppen.back().isEmpty() && gruppen.size() > 1)
            return std::nullopt; // two separators in a row
        trenner += art;
        gruppen.push_back(QString());
    }

    // Where the decimal separator stands: at the one comma; else at a single point that
    // no blank group follows; otherwise there is none and every separator groups.
    qsizetype dezimal = -1;
    const qsizetype kommas = trenner.count(u',');
    const qsizetype punkte = trenner.count(u'.');
    if (kommas > 1)
        return std::nullopt;
    if (kommas == 1)
        dezimal = trenner.indexOf(u',');
    else if (punkte == 1 && trenner.lastIndexOf(u' ') < trenner.indexOf(u'.'))
        dezimal = trenner.indexOf(u'.');

    const qsizetype vor = dezimal < 0 ? trenner.size() : dezimal;
    // Before the decimal separator one kind of group separator; after it only blanks.
    const QStringView vorne = QStringView(trenner).first(vor);
    if (!vorne.isEmpty() && vorne.count(vorne.front()) != vorne.size())
        return std::nullopt;
    const QStringList ganz = gruppen.mid(0, vor + 1);
    if (ganz.size() > 1 && !Gruppiert(ganz))
        return std::nullopt;
    QStringList bruch;
    if (dezimal >= 0) {
        if (QStringView(trenner).sliced(dezimal + 1).count(u' ') != trenner.size() - dezimal - 1)
            return std::nullopt;
        bruch = gruppen.mid(dezimal + 1);
        // After the decimal separator groups of three, the last one shorter.
        for (qsizetype i = 0; i + 1 < bruch.size(); ++i)
            if (bruch[i].size() != 3)
                return std::nullopt;
        if (bruch.size() > 1 && bruch.back().isEmpty())
            return std::nullopt;
    }
    const QString ganze = ganz.join(QString());
    const QString nachkomma = bruch.join(QString());
    if (ganze.isEmpty() && nachkomma.isEmpty())
        return std::nullopt;

    Gelesener_Wert w;
    w.Normalform = (negativ ? QStringLiteral("-") : QString()) + ganze;
    if (dezimal >= 0)
        w.Normalform += u'.' + nachkomma;
    w.Normalform += exponent;
    w.Mehrdeutig = trenner == u"." && exponent.isEmpty() && Gruppiert(gruppen);
    const QString ohneVorzeichen = ganze + (dezimal >= 0 ? u'.' + nachkomma : QString()) + exponent;
    const auto v = Umwandeln(ohneVorzeichen.toStdString(), negativ);
    if (!v)
        return std::nullopt;
    w.Wert = *v;
    return w;
}

std::optional<long double> Eingabe_lesen(const QString& text) {
    if (const auto w = Wert_lesen(text))
        return w->Wert;
    return std::nullopt;
}

QString Lesehinweis(const Gelesener_Wert& w) {
    if (!w.Mehrdeutig)
        return {};
    return QStringLiteral("gelesen als %1, nicht %2")
        .arg(Tausche(w.Normalform, u'.', u','), QString(w.Normalform).remove(u'.'));
}

QString Wissenschaftliche_Form(long double x) {
    if (!std::isfinite(x))
        return Keine_Angabe();
    return scientific(x).toQString();
}

QString Festkomma_Form(long double x, int d) {
    if (!std::isfinite(x))
        return Keine_Angabe();
    if (x == 0)
        x = 0; // no "-0"
    return fixedText(x, d);
}

int Formatierung(double x) {
    const double a = std::fabs(x);
    double limit = 10.0;
    for (int decimals = 10; decimals > 0; --decimals) {
        if (a < limit)
            return decimals;
        limit *= 10.0;
    }
    return 0;
}

QString TausenderTrennzeichen(const QString& ZString) {
    const qsizetype a = ZString.indexOf(u',') + 1;
    if (a == 0)
        return ZString;
    QString out = ZString;
    const qsizetype groups = (a - 1) / 3;
    for (qsizetype i = 0; i < groups; ++i) {
        const qsizetype position = a - 3 - 3 * i;
        if (position > 1)
            out.insert(position - 1, u'.');
    }
    out.replace(QStringLiteral("-."), QStringLiteral("-"));
    return out;
}

double Ipo(double A1, double A2, double B1, double B2, double By) {
    return A1 + (A2 - A1) / (B2 - B1) * (By - B1);
}

namespace {

// A fixed-point text that does not fit a result field in full (a minus sign and the
// separators make -1.234.567.890,1 one character too long) gives way to the scientific
// form, which always fits: a shown result never loses a digit.
QString Passend(const QString& fest, long double x) {
    return fest.size() > E_String::Laenge ? Wissenschaftliche_Form(x) : fest;
}

} // namespace

Ergebnispaar Standardpaar(long double x, bool Trennzeichen) {
    Ergebnispaar p;
    p.wert = x;
    p.wiss = Wissenschaftliche_Form(x);
    const long double a = std::fabs(x);
    if (a > 9.9e12L || a < 5e-11L) {
        p.fliess = p.wiss;
        return p;
    }
    QString fest = Festkomma_Form(x, Formatierung(static_cast<double>(x)));
    if (Trennzeichen)
        fest = TausenderTrennzeichen(fest);
    p.fliess = Passend(fest, x);
    return p;
}

Ergebnispaar Temperaturpaar(long double x) {
    if (std::fabs(x) < 1e-10L)
        x = 0;
    if (x == 0)
        return {Wissenschaftliche_Form(x), Festkomma_Form(x, 10), x};
    return Standardpaar(x);
}

Ergebnispaar Araeometerpaar(long double x) {
    if (x < 0.000001L)
        x = 0;
    return Standardpaar(x);
}

Ergebnispaar Viskositaetspaar(long double x) {
    return {Wissenschaftliche_Form(x),
            Passend(Festkomma_Form(x, Formatierung(static_cast<double>(x))), x), x};
}

Ergebnispaar Schuhpaar(long double x) {
    if (x < 0)
        return Textpaar(Keine_Angabe());
    return {Wissenschaftliche_Form(x), Passend(Festkomma_Form(x, 1), x), x};
}

Ergebnispaar Textpaar(const QString& text) {
    return {text, text};
}

} // namespace talvero
