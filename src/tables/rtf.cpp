// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/rtf.h"

#include "database/readfile.h"
#include "database/textcodec.h"
#include "tables/rtf_html.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvero {
namespace {

using rtf::Absatzformat;
using rtf::Ausrichtung;
using rtf::Zeichenformat;

// Destinations whose text is not part of the shown document.
constexpr std::string_view Verborgene_Ziele[] = {
    "annotation",
    "atnauthor",
    "atnid",
    "author",
    "bkmkend",
    "bkmkstart",
    "buptim",
    "colorschememapping",
    "comment",
    "company",
    "creatim",
    "datastore",
    "docvar",
    "doccomm",
    "fldinst",
    "filetbl",
    "fonttbl",
    "footer",
    "footerf",
    "footerl",
    "footerr",
    "footnote",
    "generator",
    "header",
    "headerf",
    "headerl",
    "headerr",
    "info",
    "keywords",
    "latentstyles",
    "listoverridetable",
    "listtable",
    "mmathPr",
    "nonshppict",
    "object",
    "objdata",
    "operator",
    "pgdsctbl",
    "pict",
    "pn",
    "printim",
    "revtbl",
    "revtim",
    "rsidtbl",
    "shp",
    "stylesheet",
    "subject",
    "tc",
    "template",
    "themedata",
    "title",
    "txe",
    "userprops",
    "xe",
    "xmlnstbl",
};

constexpr int Hoechste_Wortlaenge = 32;
constexpr int Hoechste_Ziffern = 10;
constexpr int Hoechster_Ersatz = 16;

enum class Ziel { Text, Farbtabelle, Verborgen };

struct Gruppe {
    Zeichenformat zeichen;
    Absatzformat absatz;
    Ziel ziel = Ziel::Text;
    int uc = 1; // characters that follow \uN as its fallback
};

struct Farbwert {
    int rot = -1, gruen = -1, blau = -1;
};

int Hexziffer(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool Buchstabe(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int Begrenzt(long long n, int unten, int oben) {
    return static_cast<int>(std::clamp<long long>(n, unten, oben));
}

// Half of a surrogate pair alone (a \uN without its partner) is no character; it becomes
// the replacement character, so that the text stays valid UTF-16.
QString Ohne_einzelne_Surrogate(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            text[i] = QChar(QChar::ReplacementCharacter);
    }
    return text;
}

class Leser {
public:
    // Starts at the document's opening brace.
    Leser(QByteArrayView rtf, qsizetype anfang) : rtf_(rtf), pos_(anfang) {}

    std::expected<QString, Rtf_Fehler> Lesen() {
        stapel_.push_back({});
        while (pos_ < rtf_.size()) {
            const char c = rtf_[pos_++];
            if (c == '{') {
                if (stapel_.size() > std::size_t(Rtf_Hoechsttiefe))
                    return std::unexpected(Rtf_Fehler::Zu_tief);
                stapel_.push_back(stapel_.back());
                ersatz_ = 0;
            } else if (c == '}') {
                ersatz_ = 0;
                stern_ = false;
                stapel_.pop_back();
                // The document's own group is closed: whatever follows is not part of it.
                if (stapel_.size() == 1)
                    break;
            } else if (c == '\\') {
                Steuerung();
            } else if (c != '\r' && c != '\n') {
                Zeichen(fromAnsi(static_cast<unsigned char>(c)));
            }
            if (html_.Umfang() > Rtf_Hoechstlaenge_Html)
                return std::unexpected(Rtf_Fehler::Zu_lang);
        }
        QString html = html_.Ende(Aktuell().absatz);
        if (html.size() > Rtf_Hoechstlaenge_Html)
            return std::unexpected(Rtf_Fehler::Zu_lang);
        return Ohne_einzelne_Surrogate(std::move(html));
    }

private:
    Gruppe& Aktuell() { return stapel_.back(); }

    void Zeichen(QChar c) {
        if (ersatz_ > 0) {
            --ersatz_;
            return;
        }
        switch (Aktuell().ziel) {
        case Ziel::Text:
            html_.Text(c, Aktuell().zeichen);
            break;
        case Ziel::Farbtabelle:
            if (c == u';') {
                html_.Farbe(farbe_.rot < 0 && farbe_.gruen < 0 && farbe_.blau < 0
                                ? QString()
                                : QStringLiteral("#%1%2%3")
                                      .arg(std::max(farbe_.rot, 0), 2, 16, QLatin1Char('0'))
                                      .arg(std::max(farbe_.gruen, 0), 2, 16, QLatin1Char('0'))
                                      .arg(std::max(farbe_.blau, 0), 2, 16, QLatin1Char('0')));
                farbe_ = {};
            }
            break;
        case Ziel::Verborgen:
            break;
        }
    }

    void Steuerung() {
        if (pos_ >= rtf_.size())
            return;
        const char c = rtf_[pos_];
        if (Buchstabe(c)) {
            Steuerwort();
            return;
        }
        ++pos_;
        switch (c) {
        case '\'':
            Hexzeichen();
            break;
        case '*':
            stern_ = true;
            break;
        case '\\':
        case '{':
        case '}':
            Zeichen(QChar::fromLatin1(c));
            break;
        case '~':
            Zeichen(QChar(0x00A0));
            break;
        case '_':
            Zeichen(QChar(0x2011));
            break;
        case '-':
            Zeichen(QChar(0x00AD));
            break;
        case '\r':
        case '\n':
            Absatzende();
            break;
        default:
            break;
        }
    }

    void Hexzeichen() {
        int wert = 0;
        for (int i = 0; i < 2; ++i) {
            if (pos_ >= rtf_.size())
                return;
            const int ziffer = Hexziffer(rtf_[pos_]);
            if (ziffer < 0)
                return;
            wert = wert * 16 + ziffer;
            ++pos_;
        }
        Zeichen(fromAnsi(static_cast<unsigned char>(wert)));
    }

    void Steuerwort() {
        std::string wort;
        while (pos_ < rtf_.size()) {
            const char c = rtf_[pos_];
            if (!Buchstabe(c))
                break;
            if (wort.size() < std::size_t(Hoechste_Wortlaenge))
                wort += c;
            ++pos_;
        }
        bool hat_wert = false;
        bool negativ = false;
        long long wert = 0;
        if (pos_ < rtf_.size() && rtf_[pos_] == '-') {
            negativ = true;
            ++pos_;
        }
        int ziffern = 0;
        while (pos_ < rtf_.size() && rtf_[pos_] >= '0' && rtf_[pos_] <= '9') {
            if (ziffern++ < Hoechste_Ziffern)
                wert = wert * 10 + (rtf_[pos_] - '0');
            hat_wert = true;
            ++pos_;
        }
        if (negativ)
            wert = -wert;
        if (pos_ < rtf_.size() && rtf_[pos_] == ' ')
            ++pos_;

        // Binary data is skipped whatever the destination, so that it is never read as text.
        if (wort == "bin") {
            if (hat_wert && wert > 0)
                pos_ += std::min<qsizetype>(wert, rtf_.size() - pos_);
            return;
        }
        if (ersatz_ > 0) {
            --ersatz_;
            return;
        }
        if (stern_) {
            stern_ = false;
            Aktuell().ziel = Ziel::Verborgen;
            return;
        }
        if (Aktuell().ziel == Ziel::Verborgen)
            return;
        if (std::ranges::find(Verborgene_Ziele, wort) != std::end(Verborgene_Ziele)) {
            Aktuell().ziel = Ziel::Verborgen;
            return;
        }
        if (wort == "colortbl") {
            Aktuell().ziel = Ziel::Farbtabelle;
            farbe_ = {};
            return;
        }
        if (Aktuell().ziel == Ziel::Farbtabelle) {
            Farbteil(wort, Begrenzt(wert, 0, 255));
            return;
        }
        Anwenden(wort, hat_wert, wert);
    }

    void Farbteil(const std::string& wort, int wert) {
        if (wort == "red")
            farbe_.rot = wert;
        else if (wort == "green")
            farbe_.gruen = wert;
        else if (wort == "blue")
            farbe_.blau = wert;
    }

    void Anwenden(const std::string& wort, bool hat_wert, long long wert) {
        Zeichenformat& z = Aktuell().zeichen;
        Absatzformat& a = Aktuell().absatz;
        const bool an = !hat_wert || wert != 0;
        const int twips = Begrenzt(wert, 0, 20000);

        if (wort == "u") {
            // \uN is a signed 16-bit number; its fallback characters follow it.
            const long long code = wert < 0 ? wert + 65536 : wert;
            if (hat_wert && code >= 0 && code <= 0xFFFF)
                Zeichen(QChar(static_cast<char16_t>(code)));
            ersatz_ = Aktuell().uc;
        } else if (wort == "uc") {
            Aktuell().uc = Begrenzt(wert, 0, Hoechster_Ersatz);
        } else if (wort == "par" || wort == "sect" || wort == "page") {
            Absatzende();
        } else if (wort == "line") {
            Zeichen(u'\n');
        } else if (wort == "tab") {
            Zeichen(u'\t');
        } else if (wort == "cell") {
            if (Aktuell().ziel == Ziel::Text)
                html_.Zellende(a);
        } else if (wort == "row") {
            if (Aktuell().ziel == Ziel::Text)
                html_.Zeilenende(a);
        } else if (wort == "trowd") {
            html_.Zeilendefinition();
        } else if (wort == "cellx") {
            html_.Zellgrenze(Begrenzt(wert, 0, 1000000));
        } else if (wort == "intbl") {
            a.in_tabelle = true;
        } else if (wort == "pard") {
            a = {};
        } else if (wort == "plain") {
            z = {};
        } else if (wort == "b") {
            z.fett = an;
        } else if (wort == "i") {
            z.kursiv = an;
        } else if (wort == "ul" || wort == "uld" || wort == "uldb" || wort == "ulw" ||
                   wort == "ulth" || wort == "uldash" || wort == "ulwave") {
            z.unterstrichen = an;
        } else if (wort == "ulnone") {
            z.unterstrichen = false;
        } else if (wort == "fs") {
            if (hat_wert)
                z.halbpunkte = Begrenzt(wert, 2, 400);
        } else if (wort == "cf") {
            z.farbe = Begrenzt(wert, 0, 1000); // the colour table holds at most 1000 colours
        } else if (wort == "super") {
            z.lage = 1;
        } else if (wort == "sub") {
            z.lage = -1;
        } else if (wort == "nosupersub") {
            z.lage = 0;
        } else if (wort == "ql") {
            a.ausrichtung = Ausrichtung::Links;
        } else if (wort == "qc") {
            a.ausrichtung = Ausrichtung::Mitte;
        } else if (wort == "qr") {
            a.ausrichtung = Ausrichtung::Rechts;
        } else if (wort == "qj") {
            a.ausrichtung = Ausrichtung::Block;
        } else if (wort == "sb") {
            a.abstand_vor = twips;
        } else if (wort == "sa") {
            a.abstand_nach = twips;
        } else if (wort == "li") {
            a.einzug_links = twips;
        } else if (wort == "emdash") {
            Zeichen(QChar(0x2014));
        } else if (wort == "endash") {
            Zeichen(QChar(0x2013));
        } else if (wort == "bullet") {
            Zeichen(QChar(0x2022));
        } else if (wort == "lquote") {
            Zeichen(QChar(0x2018));
        } else if (wort == "rquote") {
            Zeichen(QChar(0x2019));
        } else if (wort == "ldblquote") {
            Zeichen(QChar(0x201C));
        } else if (wort == "rdblquote") {
            Zeichen(QChar(0x201D));
        } else if (wort == "emspace") {
            Zeichen(QChar(0x2003));
        } else if (wort == "enspace") {
            Zeichen(QChar(0x2002));
        }
        // Every other control word (\ansicpg, fonts, page layout ...) changes nothing
        // that is shown; the code page is Windows-1252 throughout.
    }

    void Absatzende() {
        if (Aktuell().ziel == Ziel::Text)
            html_.Absatzende(Aktuell().absatz);
    }

    QByteArrayView rtf_;
    qsizetype pos_ = 0;
    std::vector<Gruppe> stapel_;
    rtf::Html_Schreiber html_;
    Farbwert farbe_;
    int ersatz_ = 0;
    bool stern_ = false;
};

// Where the document's opening "{\rtf" starts, after a byte-order mark and blanks.
std::optional<qsizetype> Rtf_Anfang(QByteArrayView rtf) {
    qsizetype i = rtf.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < rtf.size() && (rtf[i] == ' ' || rtf[i] == '\t' || rtf[i] == '\r' || rtf[i] == '\n'))
        ++i;
    if (!rtf.sliced(i).startsWith("{\\rtf"))
        return std::nullopt;
    return i;
}

} // namespace

std::expected<QString, Rtf_Fehler> Rtf_zu_Html(QByteArrayView rtf) {
    if (rtf.size() > Rtf_Hoechstgroesse)
        return std::unexpected(Rtf_Fehler::Zu_gross);
    const std::optional<qsizetype> anfang = Rtf_Anfang(rtf);
    if (!anfang)
        return std::unexpected(Rtf_Fehler::Kein_Rtf);
    return Leser(rtf, *anfang).Lesen();
}

QString Rtf_Fehlertext(Rtf_Fehler fehler, const QString& datei) {
    switch (fehler) {
    case Rtf_Fehler::Kein_Rtf:
        return QStringLiteral("Die Datei \"%1\" ist kein RTF-Dokument.").arg(datei);
    case Rtf_Fehler::Zu_gross:
        return QStringLiteral("Die Datei \"%1\" ist zu groß (höchstens %2 MB).")
            .arg(datei)
            .arg(Rtf_Hoechstgroesse / (1024 * 1024));
    case Rtf_Fehler::Zu_tief:
        return QStringLiteral("Die Datei \"%1\" ist zu tief verschachtelt und kann nicht "
                              "angezeigt werden.")
            .arg(datei);
    case Rtf_Fehler::Zu_lang:
        return QStringLiteral("Die Datei \"%1\" ist beschädigt und kann nicht angezeigt werden.")
            .arg(datei);
    }
    return {};
}

std::expected<QString, QString> Rtf_Datei_als_Html(const QString& pfad) {
    // A reference file: only a regular file of at most Rtf_Hoechstgroesse is read.
    static_assert(Rtf_Hoechstgroesse == 4 * 1024 * 1024);
    const auto inhalt = Datei_lesen(pfad, Dateiart::Referenzdatei);
    if (!inhalt)
        return std::unexpected(inhalt.error());
    const auto html = Rtf_zu_Html(*inhalt);
    if (!html)
        return std::unexpected(Rtf_Fehlertext(html.error(), pfad));
    return *html;
}

} // namespace talvero
