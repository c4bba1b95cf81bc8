#include "app/factor_dialog.h"

#include "app/dialog_messages.h"
#include "app/naming.h"
#include "editing/numberforms.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvero {
namespace {

QLabel* Wert(QWidget* parent, QGridLayout* grid, int row, const QString& beschriftung,
             const char* name) {
    grid->addWidget(new QLabel(beschriftung, parent), row, 0);
    auto* wert = Benennen(new QLabel(parent), QString::fromLatin1(name), beschriftung);
    QFont fett = wert->font();
    fett.setBold(true);
    wert->setFont(fett);
    grid->addWidget(wert, row, 1);
    return wert;
}

template <class D> void Knoepfe(D* dialog, QVBoxLayout* layout) {
    auto* ok = Benennen(new QPushButton(QStringLiteral("&OK"), dialog), QStringLiteral("OKBtn"),
                        QStringLiteral("OK"));
    auto* abbrechen = Benennen(new QPushButton(QStringLiteral("&Abbrechen"), dialog),
                               QStringLiteral("CancelBtn"), QStringLiteral("Abbrechen"));
    ok->setDefault(true);
    abbrechen->setAutoDefault(false);
    auto* zeile = new QHBoxLayout;
    zeile->addStretch();
    zeile->addWidget(ok);
    zeile->addWidget(abbrechen);
    layout->addLayout(zeile);
    QObject::connect(ok, &QPushButton::clicked, dialog, &D::Aendern);
    QObject::connect(abbrechen, &QPushButton::clicked, dialog, [dialog] {
        dialog->Umrechnungsfaktor_geaendert = false;
        dialog->reject();
    });
}

// What "&OK" did: a refused entry keeps the dialog open with the focus on it;
// anything else closes it, a failure after its message.
template <class D> void Abschliessen(D* dialog, const Bearbeitung& b, QLineEdit* feld) {
    if (b.Eingabe_falsch) {
        Meldungen_mit_Fokus(b.Meldungen, [feld](Eingabefeld) { return feld; });
        return;
    }
    dialog->Umrechnungsfaktor_geaendert = b.Geaendert;
    if (!b.Geaendert)
        Meldungen_mit_Fokus(b.Meldungen, [](Eingabefeld) { return nullptr; });
    dialog->accept();
}

const TAusgabetextobject* Eintrag(const Sitzung& s, int zeile) {
    if (zeile < 0 || zeile >= static_cast<int>(s.Objekte().size()))
        return nullptr;
    return &s.Objekte()[static_cast<std::size_t>(zeile)];
}

} // namespace

TFaktor_aendern::TFaktor_aendern(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFaktor_aendern"));
    setWindowTitle(QStringLiteral("Umrechnungsfaktor ändern"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    gebiet_ = Wert(this, grid, 0, QStringLiteral("Gebiet:"), "Label_Gebiet");
    land_ = Wert(this, grid, 1, QStringLiteral("Land:"), "Label_Land");
    grid->addWidget(new QLabel(QStringLiteral("1"), this), 2, 0);
    einheit_ =
        Benennen(new QLabel(this), QStringLiteral("Label_Einheit"), QStringLiteral("Einheit"));
    grid->addWidget(einheit_, 2, 1);
    layout->addLayout(grid);
    auto* entspricht = new QLabel(QStringLiteral("entspricht:"), this);
    layout->addWidget(entspricht);
    auto* zeile = new QHBoxLayout;
    faktor_ = Benennen(new QLineEdit(this), QStringLiteral("Edit1"), QStringLiteral("entspricht:"));
    entspricht->setBuddy(faktor_);
    grundeinheit_ = Benennen(new QLabel(this), QStringLiteral("Label_Grundeinheit"),
                             QStringLiteral("Grundeinheit"));
    zeile->addWidget(faktor_, 1);
    zeile->addWidget(grundeinheit_, 1);
    layout->addLayout(zeile);
    Knoepfe(this, layout);
    setMinimumWidth(400);
}

void TFaktor_aendern::Vorbereiten(Sitzung& sitzung, int zeile) {
    sitzung_ = &sitzung;
    zeile_ = zeile;
    ergebnis_ = {};
    Umrechnungsfaktor_geaendert = false;
    const TAusgabetextobject* e = Eintrag(sitzung, zeile);
    const Typ_GruppenInfo* gebiet = sitzung.Aktuelles_Gebiet();
    gebiet_->setText(sitzung.Gebietname());
    land_->setText(e ? e->Ausgabetext.Land_Name : QString());
    einheit_->setText(e ? e->Ausgabetext.Einheit : QString());
    grundeinheit_->setText(gebiet ? gebiet->Grundeinheit : QString());
    faktor_->setText(e ? Faktor_Anzeigeform(e->Ausgabetext.Mult) : QString());
    faktor_->setFocus();
}

Bearbeitung TFaktor_aendern::Zeigen(Sitzung& sitzung, int zeile) {
    Vorbereiten(sitzung, zeile);
    exec();
    return ergebnis_;
}

void TFaktor_aendern::Aendern() {
    if (!sitzung_)
        return;
    ergebnis_ = sitzung_->Faktor_aendern(zeile_, faktor_->text());
    Abschliessen(this, ergebnis_, faktor_);
}

TFaktor_aendern_Weltzeit::TFaktor_aendern_Weltzeit(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFaktor_aendern_Weltzeit"));
    setWindowTitle(QStringLiteral("Umrechnungsfaktor ändern - Weltzeit"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    gebiet_ = Wert(this, grid, 0, QStringLiteral("Gebiet:"), "Label_Gebiet");
    land_ = Wert(this, grid, 1, QStringLiteral("Land:"), "Label_Land");
    einheit_ = Wert(this, grid, 2, QStringLiteral("Einheit:"), "Label_Einheit");
    auto* differenz = new QLabel(QStringLiteral("Zeitdifferenz zur Weltzeit:"), this);
    minuten_ = Benennen(new QLineEdit(this), QStringLiteral("Edit1"),
                        QStringLiteral("Zeitdifferenz zur Weltzeit:"));
    differenz->setBuddy(minuten_);
    grid->addWidget(differenz, 3, 0);
    auto* minutenzeile = new QHBoxLayout;
    minutenzeile->addWidget(minuten_);
    minutenzeile->addWidget(new QLabel(QStringLiteral("Minuten"), this));
    grid->addLayout(minutenzeile, 3, 1);
    layout->addLayout(grid);

    auto* info = new QGroupBox(QStringLiteral("Angabe für Info-Feld:"), this);
    auto* infolayout = new QVBoxLayout(info);
    auto* sommer = new QLabel(QStringLiteral("Sommerzeit (+ 1 Stunde) von..bis"), info);
    sommerzeit_ = Benennen(new QLineEdit(info), QStringLiteral("Edit2"),
                           QStringLiteral("Sommerzeit (+ 1 Stunde) von..bis"));
    sommerzeit_->setMaxLength(32);
    sommer->setBuddy(sommerzeit_);
    infolayout->addWidget(sommer);
    infolayout->addWidget(sommerzeit_);
    layout->addWidget(info);
    Knoepfe(this, layout);
    setMinimumWidth(400);
}

void TFaktor_aendern_Weltzeit::Vorbereiten(Sitzung& sitzung, int zeile) {
    sitzung_ = &sitzung;
    zeile_ = zeile;
    ergebnis_ = {};
    Umrechnungsfaktor_geaendert = false;
    const TAusgabetextobject* e = Eintrag(sitzung, zeile);
    gebiet_->setText(sitzung.Gebietname());
    land_->setText(e ? e->Ausgabetext.Land_Name : QString());
    einheit_->setText(e ? e->Ausgabetext.Einheit : QString());
    minuten_->setText(e ? Weltzeit_Minuten_Text(e->Ausgabetext.Mult) : QString());
    sommerzeit_->setText(e ? e->Ausgabetext.Uebersetzung : QString());
    minuten_->setFocus();
}

Bearbeitung TFaktor_aendern_Weltzeit::Zeigen(Sitzung& sitzung, int zeile) {
    Vorbereiten(sitzung, zeile);
    exec();
    return ergebnis_;
}

void TFaktor_aendern_Weltzeit::Aendern() {
    if (!sitzung_)
        return;
    ergebnis_ = sitzung_->Weltzeit_aendern(zeile_, minuten_->text(), sommerzeit_->text());
    Abschliessen(this, ergebnis_,
                 ergebnis_.Meldungen.empty() ||
                         ergebnis_.Meldungen.front().fokus != Eingabefeld::Sommerzeit
                     ? minuten_
                     : sommerzeit_);
}

} // namespace talvero
