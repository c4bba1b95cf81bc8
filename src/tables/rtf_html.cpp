// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/rtf_html.h"

namespace talvero::rtf {
namespace {

constexpr int Twips_je_Pixel = 15;
constexpr std::size_t Hoechstzahl_Zellen = 64;
constexpr std::size_t Hoechstzahl_Farben = 1001;

// What a run's HTML takes at most besides its text: the span and its style.
constexpr qsizetype Lauf_Rahmen = 192;

// The HTML of one character of a run after the character before it; empty where the
// character stands for itself.
QLatin1StringView Ersatz(QChar c, QChar vorher) {
    switch (c.unicode()) {
    case u'&':
        return QLatin1StringView("&amp;");
    case u'<':
        return QLatin1StringView("&lt;");
    case u'>':
        return QLatin1StringView("&gt;");
    case u'"':
        return QLatin1StringView("&quot;");
    case u'\n':
        return QLatin1StringView("<br/>");
    case u'\t':
        return QLatin1StringView("&emsp;");
    case u' ':
        // HTML would fold a row of blanks into one.
        return vorher == u' ' ? QLatin1StringView("&nbsp;") : QLatin1StringView();
    default:
        return {};
    }
}

QString Pixel(int twips) {
    return QString::number(twips / Twips_je_Pixel) + QStringLiteral("px");
}

} // namespace

void Html_Schreiber::Text(QChar c, const Zeichenformat& format) {
    if (laeufe_.empty() || !(laeufe_.back().format == format)) {
        laeufe_.push_back({format, {}});
        laeufe_umfang_ += Lauf_Rahmen;
    }
    QString& text = laeufe_.back().text;
    const QLatin1StringView ersatz = Ersatz(c, text.isEmpty() ? QChar() : text.back());
    laeufe_umfang_ += ersatz.isEmpty() ? 1 : ersatz.size();
    text += c;
}

void Html_Schreiber::Absatzende(const Absatzformat& absatz) {
    if (absatz.in_tabelle) {
        Tabelle_oeffnen();
        zelle_ += Absatz_html(absatz);
    } else {
        Tabelle_schliessen();
        html_ += Absatz_html(absatz);
    }
    laeufe_.clear();
    laeufe_umfang_ = 0;
}

void Html_Schreiber::Zellende(const Absatzformat& absatz) {
    Tabelle_oeffnen();
    // Line ends between a cell's last paragraph and \cell leave only blanks behind.
    if (!Nur_Leerraum())
        zelle_ += Absatz_html(absatz);
    laeufe_.clear();
    laeufe_umfang_ = 0;
    zellen_umfang_ += zelle_.size();
    zellen_.push_back(std::move(zelle_));
    zelle_.clear();
}

void Html_Schreiber::Zeilenende(const Absatzformat& absatz) {
    if (!zelle_.isEmpty() || !Nur_Leerraum())
        Zellende(absatz);
    laeufe_.clear();
    laeufe_umfang_ = 0;
    Zeile_schreiben();
}

void Html_Schreiber::Zeile_schreiben() {
    if (zellen_.empty())
        return;
    Tabelle_oeffnen();
    html_ += QStringLiteral("<tr>");
    const bool mit_breite = grenzen_.size() == zellen_.size();
    int links = 0;
    for (std::size_t i = 0; i < zellen_.size(); ++i) {
        html_ += QStringLiteral("<td");
        if (mit_breite && grenzen_[i] > links)
            html_ += QStringLiteral(" width=\"%1\"").arg((grenzen_[i] - links) / Twips_je_Pixel);
        html_ += u'>' + zellen_[i] + QStringLiteral("</td>");
        if (mit_breite)
            links = grenzen_[i];
    }
    html_ += QStringLiteral("</tr>");
    zellen_.clear();
    zellen_umfang_ = 0;
}

void Html_Schreiber::Farbe(QString farbe) {
    if (farben_.size() < Hoechstzahl_Farben)
        farben_.push_back(std::move(farbe));
}

void Html_Schreiber::Zellgrenze(int twips) {
    if (grenzen_.size() < Hoechstzahl_Zellen)
        grenzen_.push_back(twips);
}

QString Html_Schreiber::Ende(const Absatzformat& absatz) {
    if (!Nur_Leerraum())
        Absatzende(absatz);
    Tabelle_schliessen();
    return QStringLiteral("<html><body>") + html_ + QStringLiteral("</body></html>");
}

bool Html_Schreiber::Nur_Leerraum() const {
    for (const Lauf& lauf : laeufe_)
        for (QChar c : lauf.text)
            if (c != u' ')
                return false;
    return true;
}

QString Html_Schreiber::Absatz_html(const Absatzformat& absatz) const {
    QString stil =
        QStringLiteral("margin-top:%1;margin-bottom:%2;margin-left:%3")
            .arg(Pixel(absatz.abstand_vor), Pixel(absatz.abstand_nach), Pixel(absatz.einzug_links));
    switch (absatz.ausrichtung) {
    case Ausrichtung::Links:
        break;
    case Ausrichtung::Mitte:
        stil += QStringLiteral(";text-align:center");
        break;
    case Ausrichtung::Rechts:
        stil += QStringLiteral(";text-align:right");
        break;
    case Ausrichtung::Block:
        stil += QStringLiteral(";text-align:justify");
        break;
    }
    QString inhalt;
    for (const Lauf& lauf : laeufe_)
        inhalt += Lauf_html(lauf);
    // An empty paragraph still takes its line.
    if (inhalt.isEmpty())
        inhalt = QStringLiteral("&nbsp;");
    return QStringLiteral("<p style=\"") + stil + QStringLiteral("\">") + inhalt +
           QStringLiteral("</p>");
}

QString Html_Schreiber::Lauf_html(const Lauf& lauf) const {
    const Zeichenformat& f = lauf.format;
    QString stil = QStringLiteral("font-size:%1pt").arg(f.halbpunkte / 2.0);
    if (f.fett)
        stil += QStringLiteral(";font-weight:bold");
    if (f.kursiv)
        stil += QStringLiteral(";font-style:italic");
    if (f.unterstrichen)
        stil += QStringLiteral(";text-decoration:underline");
    if (f.farbe > 0 && std::size_t(f.farbe) < farben_.size() && !farben_[f.farbe].isEmpty())
        stil += QStringLiteral(";color:") + farben_[f.farbe];
    if (f.lage > 0)
        stil += QStringLiteral(";vertical-align:super");
    else if (f.lage < 0)
        stil += QStringLiteral(";vertical-align:sub");

    QString text;
    QChar vorher;
    for (QChar c : lauf.text) {
        const QLatin1StringView ersatz = Ersatz(c, vorher);
        if (ersatz.isEmpty())
            text += c;
        else
            text += ersatz;
        vorher = c;
    }
    return QStringLiteral("<span style=\"") + stil + QStringLiteral("\">") + text +
           QStringLiteral("</span>");
}

void Html_Schreiber::Tabelle_oeffnen() {
    if (tabelle_offen_)
        return;
    html_ += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
                            "style=\"border-collapse:collapse\">");
    tabelle_offen_ = true;
}

void Html_Schreiber::Tabelle_schliessen() {
    if (!tabelle_offen_)
        return;
    // Cells without their closing \row still make a row.
    if (!zelle_.isEmpty()) {
        zellen_umfang_ += zelle_.size();
        zellen_.push_back(std::move(zelle_));
        zelle_.clear();
    }
    Zeile_schreiben();
    html_ += QStringLiteral("</table>");
    tabelle_offen_ = false;
}

} // namespace talvero::rtf
