// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/factor_dialog.h"

#include "app/naming.h"
#include "editing/numberforms.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace talvero {
namespace {

const TAusgabetextobject* Listeneintrag(const Sitzung& s, int zeile) {
    if (zeile < 0 || zeile >= static_cast<int>(s.Objekte().size()))
        return nullptr;
    return &s.Objekte()[static_cast<std::size_t>(zeile)];
}

} // namespace

TFaktor_aendern::TFaktor_aendern(QWidget* parent)
    : Formulardialog(parent, QStringLiteral("TFaktor_aendern"),
                     QStringLiteral("Umrechnungsfaktor ändern")) {
    auto* grid = new QGridLayout;
    gebiet_ = Wert(grid, 0, QStringLiteral("Gebiet:"), "Label_Gebiet");
    land_ = Wert(grid, 1, QStringLiteral("Land:"), "Label_Land");
    grid->addWidget(new QLabel(QStringLiteral("1"), this), 2, 0);
    einheit_ =
        Benennen(new QLabel(this), QStringLiteral("Label_Einheit"), QStringLiteral("Einheit"));
    grid->addWidget(einheit_, 2, 1);
    layout_->addLayout(grid);
    auto* entspricht = new QLabel(QStringLiteral("entspricht:"), this);
    layout_->addWidget(entspricht);
    auto* zeile = new QHBoxLayout;
    faktor_ = Benennen(new QLineEdit(this), QStringLiteral("Edit1"), QStringLiteral("entspricht:"));
    entspricht->setBuddy(faktor_);
    grundeinheit_ = Benennen(new QLabel(this), QStringLiteral("Label_Grundeinheit"),
                             QStringLiteral("Grundeinheit"));
    zeile->addWidget(faktor_, 1);
    zeile->addWidget(grundeinheit_, 1);
    layout_->addLayout(zeile);
    OK_Abbrechen([this] { Aendern(); });
    setMinimumWidth(400);
}

void TFaktor_aendern::Vorbereiten(Sitzung& sitzung, int zeile) {
    Beginnen(sitzung);
    zeile_ = zeile;
    const TAusgabetextobject* e = Listeneintrag(sitzung, zeile);
    const Typ_GruppenInfo* gebiet = sitzung.Aktuelles_Gebiet();
    gebiet_->setText(sitzung.Gebietname());
    land_->setText(e ? e->Ausgabetext.Land_Name : QString());
    einheit_->setText(e ? e->Ausgabetext.Einheit : QString());
    grundeinheit_->setText(gebiet ? gebiet->Grundeinheit : QString());
    faktor_->setText(e ? Faktor_Eingabeform(e->Ausgabetext.Mult_Text, e->Ausgabetext.Mult)
                       : QString());
    faktor_->setFocus();
}

Bearbeitung TFaktor_aendern::Zeigen(Sitzung& sitzung, int zeile) {
    Vorbereiten(sitzung, zeile);
    return Modal_zeigen();
}

void TFaktor_aendern::Aendern() {
    if (!sitzung_)
        return;
    ergebnis_ = sitzung_->Faktor_aendern(zeile_, faktor_->text());
    Abschliessen([this](Eingabefeld) { return faktor_; });
}

TFaktor_aendern_Weltzeit::TFaktor_aendern_Weltzeit(QWidget* parent)
    : Formulardialog(parent, QStringLiteral("TFaktor_aendern_Weltzeit"),
                     QStringLiteral("Umrechnungsfaktor ändern - Weltzeit")) {
    auto* grid = new QGridLayout;
    gebiet_ = Wert(grid, 0, QStringLiteral("Gebiet:"), "Label_Gebiet");
    land_ = Wert(grid, 1, QStringLiteral("Land:"), "Label_Land");
    einheit_ = Wert(grid, 2, QStringLiteral("Einheit:"), "Label_Einheit");
    auto* differenz = new QLabel(QStringLiteral("Zeitdifferenz zur Weltzeit:"), this);
    minuten_ = Benennen(new QLineEdit(this), QStringLiteral("Edit1"),
                        QStringLiteral("Zeitdifferenz zur Weltzeit:"));
    differenz->setBuddy(minuten_);
    grid->addWidget(differenz, 3, 0);
    auto* minutenzeile = new QHBoxLayout;
    minutenzeile->addWidget(minuten_);
    minutenzeile->addWidget(new QLabel(QStringLiteral("Minuten"), this));
    grid->addLayout(minutenzeile, 3, 1);
    layout_->addLayout(grid);

    auto* info = new QGroupBox(QStringLiteral("Angabe für Info-Feld:"), this);
    auto* infolayout = new QVBoxLayout(info);
    auto* sommer = new QLabel(QStringLiteral("Sommerzeit (+ 1 Stunde) von..bis"), info);
    sommerzeit_ = Benennen(new QLineEdit(info), QStringLiteral("Edit2"),
                           QStringLiteral("Sommerzeit (+ 1 Stunde) von..bis"));
    sommerzeit_->setMaxLength(32);
    sommer->setBuddy(sommerzeit_);
    infolayout->addWidget(sommer);
    infolayout->addWidget(sommerzeit_);
    layout_->addWidget(info);
    OK_Abbrechen([this] { Aendern(); });
    setMinimumWidth(400);
}

void TFaktor_aendern_Weltzeit::Vorbereiten(Sitzung& sitzung, int zeile) {
    Beginnen(sitzung);
    zeile_ = zeile;
    const TAusgabetextobject* e = Listeneintrag(sitzung, zeile);
    gebiet_->setText(sitzung.Gebietname());
    land_->setText(e ? e->Ausgabetext.Land_Name : QString());
    einheit_->setText(e ? e->Ausgabetext.Einheit : QString());
    minuten_->setText(e ? Weltzeit_Minuten_Text(e->Ausgabetext.Mult) : QString());
    sommerzeit_->setText(e ? e->Ausgabetext.Uebersetzung : QString());
    minuten_->setFocus();
}

Bearbeitung TFaktor_aendern_Weltzeit::Zeigen(Sitzung& sitzung, int zeile) {
    Vorbereiten(sitzung, zeile);
    return Modal_zeigen();
}

void TFaktor_aendern_Weltzeit::Aendern() {
    if (!sitzung_)
        return;
    ergebnis_ = sitzung_->Weltzeit_aendern(zeile_, minuten_->text(), sommerzeit_->text());
    QLineEdit* feld =
        ergebnis_.Meldungen.empty() || ergebnis_.Meldungen.front().fokus != Eingabefeld::Sommerzeit
            ? minuten_
            : sommerzeit_;
    Abschliessen([feld](Eingabefeld) { return feld; });
}

} // namespace talvero
