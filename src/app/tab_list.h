// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>

namespace talvero {

// A list whose entries hold tab-separated fields, drawn at tab stops: one stop every
// so many dialog units (a quarter of the font's average character width), and a field
// that runs past a stop moves on to the next one.
class Tabulatorliste : public QListWidget {
    Q_OBJECT
public:
    explicit Tabulatorliste(QWidget* parent = nullptr);

    void Tabweite_setzen(int Dialogeinheiten);
    int Tabweite() const { return tabweite_; }
    // The tab stop in pixels of the list's font.
    int Tabweite_in_Pixeln() const;
    // Where the entries' text starts, in pixels from the list's left edge; headings
    // placed from there stand over their columns.
    int Textanfang() const;

    // One dialog unit in pixels, as the font's average character width / 4, in
    // hundredths so that stops further right do not add up rounding.
    static int Dialogeinheit_mal_100(const QFontMetrics& fm);

protected:
    // The arrow keys left and right scroll sideways to the columns that do not fit.
    void keyPressEvent(QKeyEvent* event) override;

private:
    int tabweite_ = 32;
};

} // namespace talvero
