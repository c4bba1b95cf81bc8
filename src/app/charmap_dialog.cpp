// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/charmap_dialog.h"

#include "app/grid_cells.h"
#include "app/messages.h"
#include "app/naming.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace talvero {

void Zeichenmodell::Raster_setzen(const Zeichenraster& raster) {
    beginResetModel();
    raster_ = raster;
    endResetModel();
}

int Zeichenmodell::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !raster_ ? 0 : raster_->Zeilen();
}

int Zeichenmodell::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !raster_ ? 0 : raster_->Spalten();
}

QVariant Zeichenmodell::data(const QModelIndex& index, int role) const {
    if (!raster_ || !index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return raster_->Zelle(index.row(), index.column());
    case Qt::ForegroundRole:
        // Number rows in blue; the characters in the palette's text colour.
        return Zeichenraster::Nummernzeile(index.row()) ? QVariant(QBrush(Qt::blue)) : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags Zeichenmodell::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

namespace {

QPushButton* Knopf(QWidget* parent, const QString& name, const QString& text,
                   const QString& caption) {
    auto* k = Benennen(new QPushButton(text, parent), name, caption);
    k->setAutoDefault(false);
    return k;
}

QStringList Installierte_Schriften() {
    QStringList schriften;
    for (const QString& s : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(s))
            schriften << s;
    return schriften;
}

} // namespace

TANSIASCII_TabelleDlg::TANSIASCII_TabelleDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TANSIASCII_TabelleDlg"));
    setWindowTitle(QStringLiteral("Zeichentabellen"));
    auto* layout = new QVBoxLayout(this);

    auto* auswahl = new QGridLayout;
    schriftauswahl_ =
        Benennen(new QComboBox(this), QStringLiteral("ComboBox1"), QStringLiteral("Schriftart"));
    const QStringList schriften = Installierte_Schriften();
    schriftauswahl_->addItems(schriften);
    schriftauswahl_->setCurrentText(Schrift_vorwaehlen(schriften));
    blockauswahl_ =
        Benennen(new QComboBox(this), QStringLiteral("ComboBox2"), QStringLiteral("Unicode-Block"));
    blockauswahl_->addItems(Blocknamen_alphabetisch());
    blockauswahl_->setMaxVisibleItems(25);
    blockauswahl_->setCurrentText(Unicodeblocks().front().Name.toString());
    auto* schriftbeschriftung = new QLabel(QStringLiteral("&Schriftart:"), this);
    schriftbeschriftung->setBuddy(schriftauswahl_);
    auto* blockbeschriftung = new QLabel(QStringLiteral("&Unicode-Block:"), this);
    blockbeschriftung->setBuddy(blockauswahl_);
    auswahl->addWidget(schriftbeschriftung, 0, 0);
    auswahl->addWidget(schriftauswahl_, 0, 1);
    auswahl->addWidget(blockbeschriftung, 1, 0);
    auswahl->addWidget(blockauswahl_, 1, 1);
    auswahl->setColumnStretch(1, 1);
    layout->addLayout(auswahl);

    beschreibung_ =
        Benennen(new QPlainTextEdit(this), QStringLiteral("Memo1"), QStringLiteral("Beschreibung"));
    beschreibung_->setReadOnly(true);
    beschreibung_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Seven whole lines of the description.
    beschreibung_->setFixedHeight(
        beschreibung_->fontMetrics().lineSpacing() * 7 + 2 * beschreibung_->frameWidth() +
        2 * static_cast<int>(beschreibung_->document()->documentMargin()));
    layout->addWidget(beschreibung_);

    raster_ = Benennen(new QTableView(this), QStringLiteral("StringGrid1"),
                       QStringLiteral("Zeichentabelle"));
    modell_ = new Zeichenmodell(this);
    raster_->setModel(modell_);
    raster_->setItemDelegate(new Zellzeichner(raster_));
    raster_->horizontalHeader()->hide();
    raster_->verticalHeader()->hide();
    for (QHeaderView* kopf : {raster_->horizontalHeader(), raster_->verticalHeader()}) {
        kopf->setMinimumSectionSize(1);
        kopf->setSectionResizeMode(QHeaderView::Fixed);
    }
    raster_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    raster_->setSelectionMode(QAbstractItemView::NoSelection);
    raster_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    raster_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Both sizes are 600 pixels wide: 12 × 50 or 6 × 100.
    const Rasterformat normal = Zeichenraster_Format(1);
    raster_->setFixedWidth(normal.Spalten * normal.Spaltenbreite + 2 * raster_->frameWidth() +
                           raster_->verticalScrollBar()->sizeHint().width());
    raster_->setMinimumHeight(10 * normal.Zeilenhoehe);
    layout->addWidget(raster_, 1);

    auto* unten = new QHBoxLayout;
    auto* nummern = Benennen(new QGroupBox(QStringLiteral("Unicode-Nummer"), this),
                             QStringLiteral("RadioGroup1"), QStringLiteral("Unicode-Nummer"));
    auto* nummernreihe = new QHBoxLayout(nummern);
    nummernarten_ = new QButtonGroup(this);
    for (const auto& [art, text] :
         {std::pair{Nummernart::Dezimal, QStringLiteral("Dezimal")},
          std::pair{Nummernart::Hexadezimal, QStringLiteral("Hexadezimal")}}) {
        auto* knopf = new QRadioButton(text, nummern);
        knopf->setChecked(art == Nummernart::Dezimal);
        nummernarten_->addButton(knopf, static_cast<int>(art));
        nummernreihe->addWidget(knopf);
    }
    unten->addWidget(nummern);
    plus_ = Knopf(this, QStringLiteral("SpeedButton1"), QStringLiteral("+"),
                  QStringLiteral("Zeichen vergrößern"));
    minus_ = Knopf(this, QStringLiteral("SpeedButton2"), QStringLiteral("-"),
                   QStringLiteral("Zeichen verkleinern"));
    plus_->setToolTip(QStringLiteral("Zeichen vergrößern"));
    minus_->setToolTip(QStringLiteral("Zeichen verkleinern"));
    minus_->setEnabled(false);
    for (QPushButton* k : {plus_, minus_})
        k->setFixedWidth(k->sizeHint().height() + 8);
    auto* hinweis = Knopf(this, QStringLiteral("BitBtn2"), QStringLiteral("&Hinweise"),
                          QStringLiteral("Hinweise"));
    auto* schliessen = Knopf(this, QStringLiteral("BitBtn1"), QStringLiteral("&Schließen"),
                             QStringLiteral("Schließen"));
    schliessen->setDefault(true);
    for (QWidget* w : std::initializer_list<QWidget*>{plus_, minus_, hinweis})
        unten->addWidget(w, 0, Qt::AlignBottom);
    unten->addStretch();
    unten->addWidget(schliessen, 0, Qt::AlignBottom);
    layout->addLayout(unten);
    resize(sizeHint().width(), 700);

    connect(schriftauswahl_, &QComboBox::currentIndexChanged, this,
            &TANSIASCII_TabelleDlg::Tabelle_fuellen);
    connect(blockauswahl_, &QComboBox::currentIndexChanged, this,
            &TANSIASCII_TabelleDlg::Tabelle_fuellen);
    connect(nummernarten_, &QButtonGroup::idToggled, this, [this](int, bool an) {
        if (an)
            Tabelle_fuellen();
    });
    connect(plus_, &QPushButton::clicked, this, &TANSIASCII_TabelleDlg::Vergroessern);
    connect(minus_, &QPushButton::clicked, this, &TANSIASCII_TabelleDlg::Verkleinern);
    connect(hinweis, &QPushButton::clicked, this, &TANSIASCII_TabelleDlg::Hinweis_zeigen);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::close);
}

const Unicodeblock& TANSIASCII_TabelleDlg::Gewaehlter_Block() const {
    const Unicodeblock* block = Unicodeblock_suchen(blockauswahl_->currentText());
    return block ? *block : Unicodeblocks().front();
}

void TANSIASCII_TabelleDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Tabelle_fuellen();
}

void TANSIASCII_TabelleDlg::Tabelle_fuellen() {
    const Unicodeblock& block = Gewaehlter_Block();
    beschreibung_->setPlainText(Blockbeschreibung(block));

    const Zeichenraster raster(block, zoomfaktor_,
                               static_cast<Nummernart>(nummernarten_->checkedId()));
    const Rasterformat& format = raster.Format();
    QFont schrift(schriftauswahl_->currentText());
    schrift.setPointSize(format.Schriftgroesse);
    raster_->setFont(schrift);
    raster_->horizontalHeader()->setDefaultSectionSize(format.Spaltenbreite);
    raster_->verticalHeader()->setDefaultSectionSize(format.Zeilenhoehe);
    modell_->Raster_setzen(raster);

    beschreibung_->moveCursor(QTextCursor::Start);
    beschreibung_->verticalScrollBar()->setValue(0);
    raster_->scrollToTop();
}

void TANSIASCII_TabelleDlg::Vergroessern() {
    zoomfaktor_ = 2;
    Tabelle_fuellen();
    plus_->setEnabled(false);
    minus_->setEnabled(true);
}

void TANSIASCII_TabelleDlg::Verkleinern() {
    zoomfaktor_ = 1;
    Tabelle_fuellen();
    plus_->setEnabled(true);
    minus_->setEnabled(false);
}

void TANSIASCII_TabelleDlg::Hinweis_zeigen() {
    meldungsdienst().zeigen(
        Meldung{Meldungsart::Schlicht, Zeichentabelle_Hinweis(), Eingabefeld::Keines});
}

} // namespace talvero
