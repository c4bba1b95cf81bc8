// SPDX-License-Identifier: GPL-3.0-or-later
#include "html_text.h"
#include "tables/rtf.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::test;

namespace {

// The fixtures were written by pandoc from the Markdown files beside them
// (pandoc -s -t rtf NAME.md -o NAME.rtf).
QByteArray Fixture(const char* name) {
    QFile f(QStringLiteral(TALVERO_FIXTURES "/rtf/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("missing fixture ") + name);
    return f.readAll();
}

QString Html(QByteArrayView rtf) {
    const auto html = Rtf_zu_Html(rtf);
    if (!html)
        throw std::runtime_error("RTF refused");
    return *html;
}

TEST(RtfLeser, PandocDocumentWithTable) {
    const QString html = Html(Fixture("tabelle.rtf"));
    const QString text = Sichtbarer_Text(html);
    EXPECT_TRUE(text.startsWith(u"Größentabelle\n"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Ein fetter und ein kursiver Satz mit Umlauten: äöü ÄÖÜ ß – "
                              u"„Anführung“ und €.\n"_qs))
        << text.toStdString();
    EXPECT_FALSE(text.contains(u"Helvetica"_qs));
    EXPECT_FALSE(text.contains(u'\\'));

    EXPECT_TRUE(
        Lauf_mit_Stil(html, u"Größentabelle"_qs, {u"font-size:18pt"_qs, u"font-weight:bold"_qs}));
    EXPECT_TRUE(Lauf_mit_Stil(html, u"fetter"_qs, {u"font-weight:bold"_qs}));
    EXPECT_TRUE(Lauf_mit_Stil(html, u"kursiver"_qs, {u"font-style:italic"_qs}));
    EXPECT_FALSE(Lauf_mit_Stil(html, u" und ein "_qs, {u"font-weight:bold"_qs}));

    EXPECT_EQ(Tabellenzeilen(html), (QList<QStringList>{{u"Größe"_qs, u"Brustumfang"_qs},
                                                        {u"36"_qs, u"84 cm"_qs},
                                                        {u"38"_qs, u"88 cm"_qs}}));
    EXPECT_EQ(html.count(u"<table"_qs), 1);
    EXPECT_LT(html.indexOf(u"</table>"_qs), html.indexOf(u"Nach der Tabelle."_qs));
    EXPECT_GT(html.indexOf(u"</table>"_qs), html.indexOf(u"88 cm"_qs));
}

TEST(RtfLeser, PandocFootnoteAndLinkInstructionsAreSkipped) {
    const QString html = Html(Fixture("fussnote.rtf"));
    const QString text = Sichtbarer_Text(html);
    EXPECT_TRUE(text.contains(u"Text mit Fußnote und einem Verweis.\n"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Zweiter Absatz mit Code und Ende.\n"_qs)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"Geheimer"_qs));
    EXPECT_FALSE(text.contains(u"HYPERLINK"_qs));
    EXPECT_TRUE(Lauf_mit_Stil(html, u"Verweis"_qs, {u"text-decoration:underline"_qs}));
}

struct Textfall {
    const char* name;
    const char* rtf;
    const char16_t* text;
    friend void PrintTo(const Textfall& f, std::ostream* os) { *os << f.name; }
};

class RtfText : public testing::TestWithParam<Textfall> {};

TEST_P(RtfText, ShowsOnlyTheDocumentsText) {
    const Textfall& f = GetParam();
    EXPECT_EQ(Sichtbarer_Text(Html(f.rtf)), QString::fromUtf16(f.text));
}

INSTANTIATE_TEST_SUITE_P(
    Zeichen, RtfText,
    testing::Values(
        Textfall{"Windows1252", R"({\rtf1\ansi\ansicpg1252 Gr\'fc\'DFe \'80 \'84x\'93\par})",
                 u"Grüße € „x“\n"},
        Textfall{"UnicodeWithFallback", R"({\rtf1 a\u8364?b\par})", u"a€b\n"},
        Textfall{"FallbackOfTwo", R"({\rtf1\uc2 a\u8364\'80\'80b\par})", u"a€b\n"},
        Textfall{"NoFallback", R"({\rtf1\uc0 a\u8364 b\par})", u"a€b\n"},
        Textfall{"FallbackCountEndsWithGroup", R"({\rtf1\uc1 {a\u228}b\par})", u"aäb\n"},
        Textfall{"SurrogatePairAsNegativeNumbers", R"({\rtf1 \u-10179?\u-8704?\par})",
                 u"\U0001F600\n"},
        Textfall{"LoneSurrogatesReplaced", R"({\rtf1 a\u55296?b\u-8704?c\par})",
                 u"a\uFFFDb\uFFFDc\n"},
        Textfall{"Escapes", R"({\rtf1 a\\b\{c\}d\par})", u"a\\b{c}d\n"},
        Textfall{"HtmlCharactersStayText", R"({\rtf1 <b>&amp;"x"</b>\par})",
                 u"<b>&amp;\"x\"</b>\n"},
        Textfall{"UnknownControlWordSkipped", R"({\rtf1 vor\foobar42 nach\par})", u"vornach\n"},
        Textfall{"UnknownDestinationSkipped", R"({\rtf1 A{\*\unbekannt geheim {\b tiefer}}B\par})",
                 u"AB\n"},
        Textfall{"KnownDestinationsSkipped",
                 R"({\rtf1{\fonttbl{\f0\fswiss Arial;}}{\stylesheet{\s1 Kopf;}})"
                 R"({\info{\title Titel}{\author Jemand}}X\par})",
                 u"X\n"},
        Textfall{"PictureWithBinaryData", "{\\rtf1 A{\\pict\\pngblip\\bin4 }{\\x}B\\par}", u"AB\n"},
        Textfall{"LineAndTab", R"({\rtf1 a\line b\tab c\par})", u"a\nb\tc\n"},
        Textfall{"NewlinesInSourceIgnored", "{\\rtf1 ab\r\ncd\\\nef\\par}", u"abcd\nef\n"},
        Textfall{"RunOfBlanksKept", R"({\rtf1 a   b\par})", u"a   b\n"},
        Textfall{"NonBreakingSpace", R"({\rtf1 10\~kg\par})", u"10\u00a0kg\n"},
        Textfall{"SymbolWords", R"({\rtf1 \ldblquote x\rdblquote\emdash y\par})",
                 u"\u201cx\u201d\u2014y\n"},
        Textfall{"LastParagraphWithoutPar", R"({\rtf1 Ende})", u"Ende\n"},
        Textfall{"TextAfterTheDocumentIgnored", R"({\rtf1 a\par}b)", u"a\n"},
        Textfall{"MissingClosingBrace", R"({\rtf1 a\par b)", u"a\nb\n"}),
    [](const auto& fall) { return std::string(fall.param.name); });

TEST(RtfLeser, CharacterFormatsFollowGroups) {
    const QString html = Html(R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green0\blue128;})"
                              R"({\b\fs32 Kopf}\par)"
                              R"(\i kursiv\i0  gerade {\cf1 rot}{\cf2\ul blau\ulnone  ohne}\par)"
                              R"({\fs20 x{\super 2}\plain y}\par})");
    EXPECT_TRUE(Lauf_mit_Stil(html, u"Kopf"_qs, {u"font-size:16pt"_qs, u"font-weight:bold"_qs}));
    EXPECT_TRUE(Lauf_mit_Stil(html, u"kursiv"_qs, {u"font-style:italic"_qs, u"font-size:12pt"_qs}));
    EXPECT_FALSE(Lauf_mit_Stil(html, u" gerade "_qs, {u"font-style:italic"_qs}));
    EXPECT_TRUE(Lauf_mit_Stil(html, u" gerade "_qs, {u"font-size:12pt"_qs}));
    EXPECT_TRUE(Lauf_mit_Stil(html, u"rot"_qs, {u"color:#ff0000"_qs}));
    EXPECT_TRUE(
        Lauf_mit_Stil(html, u"blau"_qs, {u"color:#000080"_qs, u"text-decoration:underline"_qs}));
    EXPECT_FALSE(Lauf_mit_Stil(html, u" ohne"_qs, {u"text-decoration:underline"_qs}));
    EXPECT_TRUE(Lauf_mit_Stil(html, u"2"_qs, {u"font-size:10pt"_qs, u"vertical-align:super"_qs}));
    EXPECT_TRUE(Lauf_mit_Stil(html, u"y"_qs, {u"font-size:12pt"_qs}));
}

TEST(RtfLeser, ParagraphAlignment) {
    const QString html = Html(R"({\rtf1\pard\qc Mitte\par\pard Links\par\qr Rechts\par})");
    EXPECT_TRUE(html.contains(u"text-align:center\"><span style=\"font-size:12pt\">Mitte<"_qs));
    EXPECT_TRUE(html.contains(u"margin-left:0px\"><span style=\"font-size:12pt\">Links<"_qs));
    EXPECT_TRUE(html.contains(u"text-align:right\"><span style=\"font-size:12pt\">Rechts<"_qs));
}

TEST(RtfLeser, WordStyleTableRows) {
    const QString html = Html(R"({\rtf1\pard vor\par)"
                              R"(\trowd\cellx1500\cellx4500\pard\intbl a\cell b\line c\cell\row)"
                              R"(\trowd\cellx1500\cellx4500\pard\intbl \cell d\cell\row)"
                              R"(\pard nach\par})");
    EXPECT_EQ(Tabellenzeilen(html), (QList<QStringList>{{u"a"_qs, u"b\nc"_qs}, {u""_qs, u"d"_qs}}));
    // 1500 and 3000 twips at 15 twips to the pixel.
    EXPECT_TRUE(html.contains(u"<td width=\"100\">"_qs));
    EXPECT_TRUE(html.contains(u"<td width=\"200\">"_qs));
    EXPECT_LT(html.indexOf(u"vor"_qs), html.indexOf(u"<table"_qs));
    EXPECT_GT(html.indexOf(u"nach"_qs), html.indexOf(u"</table>"_qs));
}

TEST(RtfLeser, RefusesWhatIsNotRtf) {
    for (const char* kein : {"", "Hallo Welt", "{\\rt", "{\\pard x}", "<html>{\\rtf1}</html>"})
        EXPECT_EQ(Rtf_zu_Html(QByteArrayView(kein)), std::unexpected(Rtf_Fehler::Kein_Rtf)) << kein;
    EXPECT_TRUE(Rtf_zu_Html("\xEF\xBB\xBF\r\n{\\rtf1 x}").has_value());
}

TEST(RtfLeser, BoundsGroupDepth) {
    const auto verschachtelt = [](int tiefe) {
        return "{\\rtf1" + QByteArray(tiefe - 1, '{') + 'x' + QByteArray(tiefe, '}');
    };
    const auto erlaubt = Rtf_zu_Html(verschachtelt(Rtf_Hoechsttiefe));
    ASSERT_TRUE(erlaubt.has_value());
    EXPECT_EQ(Sichtbarer_Text(*erlaubt), u"x\n"_qs);
    EXPECT_EQ(Rtf_zu_Html(verschachtelt(Rtf_Hoechsttiefe + 1)),
              std::unexpected(Rtf_Fehler::Zu_tief));
}

TEST(RtfLeser, BoundsSize) {
    QByteArray gross = "{\\rtf1 ";
    gross += QByteArray(Rtf_Hoechstgroesse - gross.size() - 1, 'a') + '}';
    EXPECT_TRUE(Rtf_zu_Html(gross).has_value());
    gross.insert(7, 'a');
    EXPECT_EQ(Rtf_zu_Html(gross), std::unexpected(Rtf_Fehler::Zu_gross));
}

// A document of little but paragraph marks grows to many times its size as HTML; past
// the bound it is refused instead of filling the memory.
TEST(RtfLeser, BoundsTheHtmlItProduces) {
    const auto absaetze = [](qsizetype anzahl) {
        return "{\\rtf1 x" + QByteArray("\\par").repeated(anzahl) + '}';
    };
    const auto einige = Rtf_zu_Html(absaetze(50'000));
    ASSERT_TRUE(einige.has_value());
    EXPECT_EQ(einige->count(u"<p "_qs), 50'000);
    EXPECT_LT(einige->size(), Rtf_Hoechstlaenge_Html);

    const QByteArray voll = absaetze((Rtf_Hoechstgroesse - 16) / 4);
    ASSERT_LE(voll.size(), Rtf_Hoechstgroesse);
    EXPECT_EQ(Rtf_zu_Html(voll), std::unexpected(Rtf_Fehler::Zu_lang));
    // Runs of alternating formats inside one paragraph count before the paragraph ends.
    const QByteArray laeufe = "{\\rtf1 " + QByteArray("{\\b a}{\\i b}").repeated(300'000) + '}';
    ASSERT_LE(laeufe.size(), Rtf_Hoechstgroesse);
    EXPECT_EQ(Rtf_zu_Html(laeufe), std::unexpected(Rtf_Fehler::Zu_lang));
    // Text that needs no markup stays below the bound up to the largest file.
    QByteArray text = "{\\rtf1 ";
    text += QByteArray(Rtf_Hoechstgroesse - text.size() - 1, 'a') + '}';
    EXPECT_TRUE(Rtf_zu_Html(text).has_value());
}

TEST(RtfDatei, MessagesForFilesThatCannotBeShown) {
    QTemporaryDir ordner;
    const QString fehlt = ordner.filePath(u"fehlt.rtf"_qs);
    EXPECT_EQ(Rtf_Datei_als_Html(fehlt),
              std::unexpected(u"Die Datei \""_qs + fehlt + u"\" konnte nicht gelesen werden."_qs));

    const QString markdown = QStringLiteral(TALVERO_FIXTURES "/rtf/tabelle.md");
    EXPECT_EQ(Rtf_Datei_als_Html(markdown),
              std::unexpected(u"Die Datei \""_qs + markdown + u"\" ist kein RTF-Dokument."_qs));

    EXPECT_EQ(Rtf_Fehlertext(Rtf_Fehler::Zu_gross, u"x.rtf"_qs),
              u"Die Datei \"x.rtf\" ist zu groß (höchstens 4 MB)."_qs);

    const QString absaetze = ordner.filePath(u"absaetze.rtf"_qs);
    {
        QFile f(absaetze);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1 " + QByteArray("\\par").repeated(1'000'000) + '}');
    }
    EXPECT_EQ(Rtf_Datei_als_Html(absaetze),
              std::unexpected(u"Die Datei \""_qs + absaetze +
                              u"\" ist beschädigt und kann nicht angezeigt werden."_qs));

    const QString gut = QStringLiteral(TALVERO_FIXTURES "/rtf/tabelle.rtf");
    EXPECT_EQ(Rtf_Datei_als_Html(gut), Html(Fixture("tabelle.rtf")));
}

} // namespace
