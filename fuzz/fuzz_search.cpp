// SPDX-License-Identifier: GPL-3.0-or-later
// The unit search over a data folder of two areas whose files hold the fuzzed lines:
// the hits are exactly the lines whose name, other name or symbol matches the term in
// lower case (a part of a name also with ß as "ss" and ä, ö, ü as "ae", "oe", "ue"), in
// area and file order, each carrying its own line's fields; a file that
// cannot be read ends the search with the hits before it; the file cache never hands
// out lines older than the file. Lower-casing keeps the length, is idempotent and works
// one character at a time.
#include "database/datafile.h"
#include "database/folders.h"
#include "database/keys.h"
#include "database/textcodec.h"
#include "eigenschaft.h"
#include "search/filecache.h"
#include "search/search.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

using namespace talvero;

namespace {

const std::vector<Typ_GruppenInfo> Gebiete{{u"Länge"_qs, u"LAENGE"_qs, u"Meter"_qs},
                                           {u"Zeit"_qs, u"ZEIT"_qs, u"Sekunde"_qs}};

// A data folder of its own for the whole run, on the memory file system where there is one.
void Datenordner_anlegen() {
    static const std::unique_ptr<QTemporaryDir> ordner = [] {
        const QString basis =
            QDir(u"/dev/shm"_qs).exists() ? u"/dev/shm/talvero-fuzz-XXXXXX"_qs : QString();
        auto d = basis.isEmpty() ? std::make_unique<QTemporaryDir>()
                                 : std::make_unique<QTemporaryDir>(basis);
        EIGENSCHAFT(d->isValid());
        qputenv("TALVERO_DATA_ROOT", d->path().toUtf8());
        EIGENSCHAFT(QDir().mkpath(Datenordner()));
        return d;
    }();
}

QString Feld(const QStringList& felder, int n) {
    return n <= felder.size() ? felder[n - 1] : QString();
}

QString Ohne_Leerzeichen(QString text) {
    while (!text.isEmpty() && text.front().unicode() <= 0x20)
        text.remove(0, 1);
    while (!text.isEmpty() && text.back().unicode() <= 0x20)
        text.chop(1);
    return text;
}

// Lower case with the German letters spelled out, written as replacements of whole texts.
QString Umschrieben(const QString& text) {
    QString s = Kleinbuchstaben(text);
    for (const auto& [von, nach] :
         {std::pair{u"a\u0308"_qs, u"ae"_qs}, std::pair{u"o\u0308"_qs, u"oe"_qs},
          std::pair{u"u\u0308"_qs, u"ue"_qs}, std::pair{u"ß"_qs, u"ss"_qs},
          std::pair{u"ä"_qs, u"ae"_qs}, std::pair{u"ö"_qs, u"oe"_qs}, std::pair{u"ü"_qs, u"ue"_qs}})
        s.replace(von, nach);
    return s;
}

bool Passt(const QString& feld, const QString& t, Namensvergleich v) {
    if (v == Namensvergleich::Exakt)
        return Kleinbuchstaben(feld) == t;
    return Umschrieben(feld).contains(Umschrieben(t));
}

// The hit a line must give, or none.
std::optional<TSuchobjekt> Erwarteter_Treffer(const QString& zeile, const QString& t,
                                              const Suchauftrag& a, int gebiet, int position) {
    const QStringList f = zeile.split(u'\t');
    if (!a.Art.isEmpty() && Feld(f, 21) != a.Art)
        return std::nullopt;
    TSuchobjekt h{Feld(f, 8), Feld(f, 7), Feld(f, 10), Feld(f, 1) == u"j",
                  gebiet,     Feld(f, 5), position,    {}};
    if (a.Feld == Suchfeld::Abkuerzung) {
        // The symbol, or one of the other names separated by "," or ";" ("qm").
        bool passt = Kleinbuchstaben(Ohne_Leerzeichen(h.Kurzzeichen)) == t;
        QString auch = h.Einheit_auch;
        auch.replace(u';', u',');
        for (const QString& teil : auch.split(u','))
            passt = passt || (!Ohne_Leerzeichen(teil).isEmpty() &&
                              Kleinbuchstaben(Ohne_Leerzeichen(teil)) == t);
        if (!passt)
            return std::nullopt;
        h.Eintrag = h.Kurzzeichen + u" - "_qs + h.Einheit + u" - "_qs + h.Land_Name;
    } else if (Passt(h.Einheit, t, a.Vergleich)) {
        h.Eintrag = h.Einheit + u" - "_qs + h.Land_Name;
    } else if (Passt(h.Einheit_auch, t, a.Vergleich)) {
        h.Eintrag = h.Einheit_auch + u" - "_qs + h.Land_Name;
    } else {
        return std::nullopt;
    }
    return h;
}

void Kleinbuchstaben_pruefen(const QString& text) {
    const QString klein = Kleinbuchstaben(text);
    EIGENSCHAFT(klein.size() == text.size());
    EIGENSCHAFT(Kleinbuchstaben(klein) == klein);
    // The search form spells out what the lower case keeps, and is idempotent.
    const QString form = Suchform(text);
    EIGENSCHAFT(form == Umschrieben(text));
    EIGENSCHAFT(Suchform(form) == form);
    const qsizetype mitte = text.size() / 2;
    EIGENSCHAFT(Kleinbuchstaben(QStringView(text).first(mitte)) +
                    Kleinbuchstaben(QStringView(text).sliced(mitte)) ==
                klein);
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i].isUpper() && !text[i].isSurrogate())
            EIGENSCHAFT(!klein[i].isUpper() || klein[i] == text[i]);
}

} // namespace

// Input: one byte of choices, then UTF-8 lines: the search term, then the lines of the
// data files, taken in turn by the two areas.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    Datenordner_anlegen();
    static Datendateispeicher dateien;

    const std::uint8_t wahl = data[0];
    const QStringList zeilen =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1))
            .split(u'\n');
    Suchauftrag auftrag{zeilen.first(), wahl & 1 ? Suchfeld::Abkuerzung : Suchfeld::Name,
                        wahl & 2 ? Namensvergleich::Exakt : Namensvergleich::Bestandteil,
                        wahl & 64 ? QStringLiteral("exakt") : QString()};
    Kleinbuchstaben_pruefen(auftrag.Suchbegriff);

    // What the files hold: their lines as the text codec gives them back, nothing for a
    // missing file. Files kept from the input before put the cache to the test of
    // unchanged bytes.
    static std::optional<QStringList> stand[2];
    if (!(wahl & 4) || !stand[0]) {
        QStringList inhalt[2];
        for (qsizetype i = 1; i < zeilen.size() && i <= 16; ++i)
            inhalt[(i - 1) % 2] << zeilen[i];
        for (std::size_t n = 0; n < Gebiete.size(); ++n) {
            EIGENSCHAFT(
                Datei_verschluesseln_und_speichern(
                    inhalt[n], Datenordner() + Gebiete[n].Dateiname + u".DAT1"_qs, Schluessel1())
                    .has_value());
            stand[n] = Textzeilen_lesen(Textzeilen_schreiben(inhalt[n]));
        }
        // A missing second file ends the search after the first area.
        if (wahl & 8) {
            EIGENSCHAFT(QFile::remove(Datenordner() + u"ZEIT.DAT1"_qs));
            stand[1].reset();
        }
    }
    // A term taken from a line of the file, in upper case, so that exact searches hit.
    if (wahl & 16 && !stand[0]->isEmpty())
        auftrag.Suchbegriff =
            Feld(stand[0]->first().split(u'\t'), wahl & 1 ? 7 : (wahl & 32 ? 10 : 8)).toUpper();

    std::vector<TSuchobjekt> erwartet;
    const bool lesefehler = !stand[1] && !auftrag.Suchbegriff.isEmpty();
    const QString t = Kleinbuchstaben(auftrag.Suchbegriff);
    for (std::size_t n = 0; n < Gebiete.size() && stand[n] && !auftrag.Suchbegriff.isEmpty(); ++n)
        for (qsizetype j = 0; j < stand[n]->size(); ++j)
            if (auto h = Erwarteter_Treffer(stand[n]->at(j), t, auftrag, int(n) + 1, int(j)))
                erwartet.push_back(std::move(*h));

    // The cache is kept over every input: it must never hand out lines older than the
    // file, and the second search, from kept lines, finds the same.
    const Suchergebnis ergebnis = Einheiten_suchen(Gebiete, auftrag, dateien);
    EIGENSCHAFT(ergebnis.Treffer == erwartet);
    EIGENSCHAFT(ergebnis.Fehler.has_value() == lesefehler);
    if (ergebnis.Fehler)
        EIGENSCHAFT(ergebnis.Fehler->text.contains(u"\"Zeit\""_qs));
    for (const TSuchobjekt& h : ergebnis.Treffer) {
        if (auftrag.Feld == Suchfeld::Name && auftrag.Vergleich == Namensvergleich::Exakt)
            EIGENSCHAFT(Kleinbuchstaben(h.Einheit) == t || Kleinbuchstaben(h.Einheit_auch) == t);
        else if (auftrag.Feld == Suchfeld::Name)
            EIGENSCHAFT(Umschrieben(h.Einheit).contains(Umschrieben(t)) ||
                        Umschrieben(h.Einheit_auch).contains(Umschrieben(t)));
    }
    const Suchergebnis wieder = Einheiten_suchen(Gebiete, auftrag, dateien);
    EIGENSCHAFT(wieder.Treffer == ergebnis.Treffer);
    EIGENSCHAFT(wieder.Fehler == ergebnis.Fehler);
    return 0;
}
