// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/spelling_dialog.h"

#include "app/grid_cells.h"
#include "app/naming.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace talvero {
namespace {

constexpr int Spaltenbreite = 80;
constexpr int Zeilenhoehe = 33;

QFont Buchstabenschrift(const QFont& basis) {
    QFont f = basis;
    f.setPointSize(12);
    f.setBold(true);
    return f;
}

QFont Wortschrift(const QFont& basis) {
    QFont f = basis;
    f.setPointSize(10);
    f.setBold(false);
    return f;
}

// 80 pixels unless a letter or word of any alphabet would be cut.
int Noetige_Spaltenbreite(const QFont& basis) {
    const QFontMetrics buchstaben(Buchstabenschrift(basis));
    const QFontMetrics woerter(Wortschrift(basis));
    int breite = Spaltenbreite;
    for (Buchstabieralphabet a : Buchstabieralphabete)
        for (int platz = 1; platz <= Buchstabierplaetze; ++platz)
            breite = std::max({breite, buchstaben.horizontalAdvance(Buchstabe(a, platz)) + 6,
                               woerter.horizontalAdvance(Buchstabierwort(a, platz)) + 6});
    return breite;
}

} // namespace

TBuchstabiertafelDlg::TBuchstabiertafelDlg(QWidget* parent)
    : Nachschlagedialog(parent, QStringLiteral("TBuchstabiertafelDlg"),
                        QStringLiteral("Buchstabiertafel")) {
    tafel_ = Benennen(new QTableWidget(Buchstabiertafel_Zeilen, Buchstabiertafel_Spalten, this),
                      QStringLiteral("StringGrid1"), QStringLiteral("Buchstabiertafel"));
    tafel_->horizontalHeader()->hide();
    tafel_->verticalHeader()->hide();
    tafel_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tafel_->setSelectionMode(QAbstractItemView::NoSelection);
    tafel_->setFocusPolicy(Qt::NoFocus);
    tafel_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tafel_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tafel_->setItemDelegate(new Zellzeichner(tafel_));
    const int spaltenbreite = Noetige_Spaltenbreite(tafel_->font());
    for (QHeaderView* kopf : {tafel_->horizontalHeader(), tafel_->verticalHeader()}) {
        kopf->setMinimumSectionSize(1);
        kopf->setSectionResizeMode(QHeaderView::Fixed);
    }
    tafel_->horizontalHeader()->setDefaultSectionSize(spaltenbreite);
    tafel_->verticalHeader()->setDefaultSectionSize(Zeilenhoehe);
    for (int zeile = 0; zeile < Buchstabiertafel_Zeilen; ++zeile)
        for (int spalte = 0; spalte < Buchstabiertafel_Spalten; ++spalte) {
            auto* zelle = new QTableWidgetItem;
            zelle->setFlags(Qt::ItemIsEnabled);
            const bool buchstabe = Buchstabenzeile(zeile);
            zelle->setFont(buchstabe ? Buchstabenschrift(tafel_->font())
                                     : Wortschrift(tafel_->font()));
            // Letters in blue; the words in the palette's text colour.
            if (buchstabe)
                zelle->setForeground(QColor(Qt::blue));
            tafel_->setItem(zeile, spalte, zelle);
        }
    const int rahmen = 2 * tafel_->frameWidth();
    tafel_->setFixedSize(Buchstabiertafel_Spalten * spaltenbreite + rahmen,
                         Buchstabiertafel_Zeilen * Zeilenhoehe + rahmen);
    layout_->addWidget(tafel_);

    auto* unten = new QHBoxLayout;
    auto* gruppe =
        Benennen(new QGroupBox(this), QStringLiteral("RadioGroup1"), QStringLiteral("Alphabet"));
    auto* knopfreihe = new QHBoxLayout(gruppe);
    alphabete_ = new QButtonGroup(this);
    for (Buchstabieralphabet a : Buchstabieralphabete) {
        auto* knopf = new QRadioButton(Alphabetname(a), gruppe);
        knopf->setChecked(a == Buchstabieralphabet::Deutsch);
        alphabete_->addButton(knopf, static_cast<int>(a));
        knopfreihe->addWidget(knopf);
    }
    unten->addWidget(gruppe);
    unten->addStretch();
    Schliessknopf(Knopfart::Standard, Schliessart::Schliessen, "BitBtn1", unten);
    layout_->addLayout(unten);
    layout_->setSizeConstraint(QLayout::SetFixedSize);

    connect(alphabete_, &QButtonGroup::idToggled, this, [this](int, bool an) {
        if (an)
            Tafel_fuellen();
    });
}

Buchstabieralphabet TBuchstabiertafelDlg::Gewaehltes_Alphabet() const {
    return static_cast<Buchstabieralphabet>(alphabete_->checkedId());
}

void TBuchstabiertafelDlg::showEvent(QShowEvent* event) {
    Nachschlagedialog::showEvent(event);
    Tafel_fuellen();
}

void TBuchstabiertafelDlg::Tafel_fuellen() {
    const Buchstabieralphabet a = Gewaehltes_Alphabet();
    for (int zeile = 0; zeile < Buchstabiertafel_Zeilen; ++zeile)
        for (int spalte = 0; spalte < Buchstabiertafel_Spalten; ++spalte)
            tafel_->item(zeile, spalte)->setText(Buchstabiertafel_Zelle(a, zeile, spalte));
    tafel_->clearSelection();
    tafel_->setCurrentItem(nullptr);
}

} // namespace talvero
