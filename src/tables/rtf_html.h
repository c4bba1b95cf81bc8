// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

namespace talvero::rtf {

// Character properties of the RTF reader's current group.
struct Zeichenformat {
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    int halbpunkte = 24;
    int farbe = 0; // index into the colour table, 0 = automatic
    int lage = 0;  // 1 superscript, -1 subscript

    bool operator==(const Zeichenformat&) const = default;
};

enum class Ausrichtung { Links, Mitte, Rechts, Block };

// Paragraph properties; lengths in twips.
struct Absatzformat {
    Ausrichtung ausrichtung = Ausrichtung::Links;
    bool in_tabelle = false;
    int abstand_vor = 0;
    int abstand_nach = 0;
    int einzug_links = 0;
};

// Collects the text of the document as HTML: runs of equally formatted characters make
// a paragraph, paragraphs inside a table make cells, cells make rows. The text '\n' is
// a line break, '\t' a tab.
class Html_Schreiber {
public:
    void Text(QChar c, const Zeichenformat& format);
    void Absatzende(const Absatzformat& absatz);
    void Zellende(const Absatzformat& absatz);
    void Zeilenende(const Absatzformat& absatz);
    void Zeilendefinition() { grenzen_.clear(); }
    void Zellgrenze(int twips);

    // The colour table; entry 0 and empty entries are automatic. Entries past the highest
    // index \cf accepts are dropped.
    void Farbe(QString farbe);

    QString Ende(const Absatzformat& absatz);

    // The characters produced so far, with the runs of the open paragraph counted at
    // what their HTML will take at most.
    qsizetype Umfang() const {
        return html_.size() + zelle_.size() + zellen_umfang_ + laeufe_umfang_;
    }

private:
    struct Lauf {
        Zeichenformat format;
        QString text;
    };

    bool Nur_Leerraum() const;
    QString Absatz_html(const Absatzformat& absatz) const;
    QString Lauf_html(const Lauf& lauf) const;
    void Tabelle_oeffnen();
    void Tabelle_schliessen();
    void Zeile_schreiben();

    QString html_;
    std::vector<Lauf> laeufe_;
    std::vector<QString> farben_;
    bool tabelle_offen_ = false;
    QString zelle_;
    std::vector<QString> zellen_;
    std::vector<int> grenzen_;
    qsizetype zellen_umfang_ = 0;
    qsizetype laeufe_umfang_ = 0;
};

} // namespace talvero::rtf
