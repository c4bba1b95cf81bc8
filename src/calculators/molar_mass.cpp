// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculators/molar_mass.h"

#include "common/numbers.h"
#include "tables/reference_file.h"

#include <QHash>
#include <algorithm>

namespace talvero {
namespace {

bool Ist_Ziffer_1_bis_9(QChar c) {
    return c >= u'1' && c <= u'9';
}

// Replaces every occurrence of the symbol by "+" and the mass, followed by "*" where a
// count follows. One pass does what replacing the first occurrence until none is left
// does, because the inserted text holds no letters.
QString Symbol_ersetzen(const QString& F, const QString& Symbol, const QString& Masse) {
    if (!F.contains(Symbol))
        return F;
    QString out;
    out.reserve(F.size() * 2);
    qsizetype i = 0;
    for (qsizetype hit; (hit = F.indexOf(Symbol, i)) >= 0; i = hit + Symbol.size()) {
        out += QStringView(F).sliced(i, hit - i);
        out += u'+';
        out += Masse;
        const qsizetype next = hit + Symbol.size();
        if (next < F.size() && Ist_Ziffer_1_bis_9(F.at(next)))
            out += u'*';
    }
    out += QStringView(F).sliced(i);
    return out;
}

bool Ist_Symbol(const QString& s) {
    if (s.isEmpty() || s.size() > 2)
        return false;
    for (const QChar c : s)
        if (!c.isLetter())
            return false;
    return true;
}

bool Bekannt(const QString& symbol, const Elementliste& Elemente) {
    if (symbol == u"D" || symbol == u"T")
        return true;
    return std::ranges::any_of(Elemente, [&](const Element& e) { return e.Symbol == symbol; });
}

// The first letters of the formula that name no element, the way the rewriting reads
// symbols: two letters before one, the water group in any case left alone.
QString Unbekanntes_Symbol(const QString& Formel, const Elementliste& Elemente) {
    qsizetype i = 0;
    while (i < Formel.size()) {
        if (Formel.mid(i, 3).compare(QStringView(u"H2O"), Qt::CaseInsensitive) == 0) {
            i += 3;
            continue;
        }
        if (!Formel[i].isLetter()) {
            ++i;
            continue;
        }
        const QString zwei = Formel.mid(i, 2);
        if (zwei.size() == 2 && zwei[1].isLower() && Bekannt(zwei, Elemente)) {
            i += 2;
            continue;
        }
        if (Bekannt(Formel.mid(i, 1), Elemente)) {
            ++i;
            continue;
        }
        // A capital with its small letter is one symbol; small letters alone stay together.
        qsizetype ende = i + 1;
        while (ende < Formel.size() && Formel[ende].isLower() &&
               (ende - i < 2 || !Formel[i].isUpper()))
            ++ende;
        return Formel.mid(i, ende - i);
    }
    return {};
}

// The symbols a formula may hold, by their letters in lower case.
QHash<QString, QString> Symbole_klein(const Elementliste& Elemente) {
    QHash<QString, QString> out;
    for (const QString& s : {QStringLiteral("D"), QStringLiteral("T")})
        out.insert(s.toLower(), s);
    for (const Element& e : Elemente)
        out.insert(e.Symbol.toLower(), e.Symbol);
    return out;
}

// Whether the letters read as written: each symbol a capital, perhaps with a small
// letter after it, two letters before one as the rewriting takes them.
bool Wie_geschrieben(QStringView lauf, const QHash<QString, QString>& symbole) {
    const auto bekannt = [&](QStringView s) {
        const auto it = symbole.constFind(s.toString().toLower());
        return it != symbole.cend() && *it == s;
    };
    qsizetype i = 0;
    while (i < lauf.size()) {
        if (!lauf[i].isUpper())
            return false;
        if (i + 1 < lauf.size() && lauf[i + 1].isLower() && bekannt(lauf.sliced(i, 2)))
            i += 2;
        else if (bekannt(lauf.sliced(i, 1)))
            i += 1;
        else
            return false;
    }
    return true;
}

// Up to two readings of the letters as symbols, whatever their case; two-letter
// symbols are tried first.
QStringList Lesarten(QStringView lauf, const QHash<QString, QString>& symbole) {
    const QString klein = lauf.toString().toLower();
    const qsizetype n = klein.size();
    const auto symbol = [&](qsizetype i, qsizetype laenge) -> const QString* {
        if (i + laenge > n)
            return nullptr;
        const auto it = symbole.constFind(klein.sliced(i, laenge));
        return it == symbole.cend() ? nullptr : &*it;
    };
    // The letters from i on can be read as symbols.
    std::vector<char> lesbar(static_cast<std::size_t>(n) + 1, 0);
    const auto ab = [&](qsizetype i) { return lesbar[static_cast<std::size_t>(i)] != 0; };
    lesbar[static_cast<std::size_t>(n)] = 1;
    for (qsizetype i = n - 1; i >= 0; --i)
        lesbar[static_cast<std::size_t>(i)] =
            (symbol(i, 2) && ab(i + 2)) || (symbol(i, 1) && ab(i + 1)) ? 1 : 0;
    if (!ab(0))
        return {};
    // The first reading from i on, after the text read before.
    const auto weiter = [&](QString text, qsizetype i) {
        while (i < n) {
            const qsizetype laenge = symbol(i, 2) && ab(i + 2) ? 2 : 1;
            text += *symbol(i, laenge);
            i += laenge;
        }
        return text;
    };
    QStringList out{weiter(QString(), 0)};
    // The second reading takes one letter where the first took two, at the first place
    // that allows both.
    QString davor;
    for (qsizetype i = 0; i < n;) {
        const bool zwei = symbol(i, 2) && ab(i + 2);
        if (zwei && symbol(i, 1) && ab(i + 1)) {
            out << weiter(davor + *symbol(i, 1), i + 1);
            break;
        }
        const qsizetype laenge = zwei ? 2 : 1;
        davor += *symbol(i, laenge);
        i += laenge;
    }
    return out;
}

} // namespace

Formellesung Formel_lesen(const QString& Formel, const Elementliste& Elemente) {
    const QHash<QString, QString> symbole = Symbole_klein(Elemente);
    Formellesung r;
    QString zweite;
    bool mehrdeutig = false;
    qsizetype i = 0;
    while (i < Formel.size()) {
        if (!Formel[i].isLetter()) {
            r.Formel += Formel[i];
            zweite += Formel[i];
            ++i;
            continue;
        }
        qsizetype ende = i;
        while (ende < Formel.size() && Formel[ende].isLetter())
            ++ende;
        const QStringView lauf = QStringView(Formel).sliced(i, ende - i);
        i = ende;
        const QStringList lesarten =
            Wie_geschrieben(lauf, symbole) ? QStringList() : Lesarten(lauf, symbole);
        if (lesarten.isEmpty()) {
            // As written, or no reading at all: the unknown symbol is reported as typed.
            r.Formel += lauf;
            zweite += lauf;
            continue;
        }
        r.Formel += lesarten[0];
        // The second reading of the whole formula differs in the first run that has one.
        zweite += lesarten.size() > 1 && !mehrdeutig ? lesarten[1] : lesarten[0];
        mehrdeutig = mehrdeutig || lesarten.size() > 1;
    }
    if (mehrdeutig)
        r.Lesarten = {r.Formel, zweite};
    return r;
}

QString Mehrdeutige_Formel_Text(const QString& Formel, const QStringList& Lesarten) {
    return QStringLiteral("Die chemische Formel \"") + Formel +
           QStringLiteral("\" lässt sich verschieden lesen, zum Beispiel als \"") +
           Lesarten.value(0) + QStringLiteral("\" oder als \"") + Lesarten.value(1) +
           QStringLiteral("\"! Bitte schreiben Sie jedes Elementsymbol mit großem "
                          "Anfangsbuchstaben! ");
}

Elementliste Elemente_aus_Zeilen(const QStringList& Zeilen) {
    Elementliste out;
    for (const Elementsatz& e : Elementsaetze(Zeilen)) {
        const QString symbol = e.Symbol().trimmed();
        QString masse = e.Feld(5).trimmed();
        if (masse.startsWith(u'[') && masse.endsWith(u']'))
            masse = masse.mid(1, masse.size() - 2).trimmed();
        if (!Ist_Symbol(symbol) || masse.contains(u'.') || !Zahl_lesen(masse))
            continue;
        out.push_back({symbol, masse});
    }
    return out;
}

std::expected<Elementliste, QString> Elemente_laden() {
    const auto zeilen = Nachschlagedatei_lesen(Elementdatei_Name());
    if (!zeilen)
        return std::unexpected(zeilen.error());
    return Elemente_aus_Zeilen(*zeilen);
}

QString Formel_als_Term(const QString& Formel, const Elementliste& Elemente) {
    QString F = Formel;
    F.replace(QStringLiteral("H2O"), QStringLiteral("{H2O}"), Qt::CaseInsensitive);
    F.replace(u'*', u'+');
    F.replace(QStringLiteral("1/2"), QStringLiteral("0,5"));
    // Two-letter symbols first, so that Co is cobalt and not carbon and oxygen.
    for (const qsizetype laenge : {2, 1})
        for (const Element& e : Elemente)
            if (e.Symbol.size() == laenge)
                F = Symbol_ersetzen(F, e.Symbol, e.Masse);
    F = Symbol_ersetzen(F, QStringLiteral("D"), QStringLiteral("2,01408"));
    F = Symbol_ersetzen(F, QStringLiteral("T"), QStringLiteral("3,01686"));
    F.replace(u'-', u'+');
    F.replace(u'=', u'+');
    F.replace(QStringLiteral(")"), QStringLiteral(")*"));
    F.replace(QStringLiteral("]"), QStringLiteral(")*"));
    F.replace(QStringLiteral("("), QStringLiteral("+("));
    F.replace(QStringLiteral("["), QStringLiteral("+("));
    F.replace(QStringLiteral("{"), QStringLiteral("*("));
    F.replace(u'}', u')');
    if (F.endsWith(u'*'))
        F.chop(1);
    if (F.startsWith(u'*'))
        F.remove(0, 1);
    if (F.startsWith(u'+'))
        F.remove(0, 1);
    if (F.endsWith(u'+'))
        F.chop(1);
    F.replace(QStringLiteral("(+"), QStringLiteral("("));
    F.replace(QStringLiteral("[+"), QStringLiteral("("));
    F.replace(QStringLiteral("*+"), QStringLiteral("+"));
    return F;
}

std::optional<Molmassenergebnis> Auswertung(const QString& Formel, const Elementliste& Elemente) {
    if (Formel.isEmpty())
        return std::nullopt;
    Molmassenergebnis r;
    const Formellesung lesung = Formel_lesen(Formel, Elemente);
    if (!lesung.Lesarten.isEmpty()) {
        r.Meldungen.push_back(
            {Mehrdeutige_Formel_Text(Formel, lesung.Lesarten), Rechnerfeld::Formel});
        return r;
    }
    if (lesung.Formel != Formel)
        r.Gelesen_als = lesung.Formel;
    r.Wert = TermToReal(Formel_als_Term(lesung.Formel, Elemente), 0);
    if (!r.Wert.Zu_komplex)
        r.Text = Festkomma_Form(r.Wert.Wert, 3);
    // One message, however many parts failed: it names the first unknown symbol if
    // there is one.
    if (r.Wert.Fehler > 0) {
        const QString symbol = Unbekanntes_Symbol(lesung.Formel, Elemente);
        r.Meldungen.push_back(
            {symbol.isEmpty() ? Formelfehler_Text() : Unbekanntes_Symbol_Text(symbol),
             Rechnerfeld::Formel});
    }
    return r;
}

} // namespace talvero
