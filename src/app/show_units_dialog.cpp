// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/show_units_dialog.h"

#include "app/contrast.h"
#include "app/messages.h"
#include "app/naming.h"
#include "session/sitzung.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvero {
namespace {

constexpr int PositionRolle = Qt::UserRole + 1;

} // namespace

TDlg_Einheit_einblenden::TDlg_Einheit_einblenden(Sitzung& sitzung, QWidget* parent)
    : QDialog(parent), sitzung_(sitzung) {
    setObjectName(QStringLiteral("TDlg_Einheit_einblenden"));
    setWindowTitle(QStringLiteral("Ausgeblendete Einheiten wieder einblenden"));
    auto* layout = new QVBoxLayout(this);

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Gebiet:"), this));
    gebiet_ = Benennen(new QLabel(this), QStringLiteral("Label_Gebiet"), QStringLiteral("Gebiet"));
    QFont fett = gebiet_->font();
    fett.setBold(true);
    gebiet_->setFont(fett);
    kopf->addWidget(gebiet_, 1);
    layout->addLayout(kopf);

    ueberschrift_ =
        Benennen(new QLabel(QStringLiteral("Ausgeblendete Einheiten:"), this),
                 QStringLiteral("Label_Ausgeblendete"), QStringLiteral("Ausgeblendete Einheiten:"));
    layout->addWidget(ueberschrift_);
    liste_ = Benennen(new QListWidget(this), QStringLiteral("ListBox1"),
                      QStringLiteral("Ausgeblendete Einheiten"));
    liste_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ueberschrift_->setBuddy(liste_);
    layout->addWidget(liste_, 1);

    auto* knoepfe = new QHBoxLayout;
    markierte_ = Benennen(new QPushButton(QStringLiteral("&Markierte Einheit einblenden"), this),
                          QStringLiteral("Button_Markierte"),
                          QStringLiteral("Markierte Einheit einblenden"));
    alle_ = Benennen(new QPushButton(QStringLiteral("&Alle Einheiten einblenden"), this),
                     QStringLiteral("Button_Alle"), QStringLiteral("Alle Einheiten einblenden"));
    for (QPushButton* b : {markierte_, alle_}) {
        b->setAutoDefault(false);
        knoepfe->addWidget(b);
    }
    knoepfe->addStretch(1);
    auto* schliessen = new QDialogButtonBox(QDialogButtonBox::Close, this);
    knoepfe->addWidget(schliessen);
    layout->addLayout(knoepfe);

    connect(markierte_, &QPushButton::clicked, this,
            &TDlg_Einheit_einblenden::Markierte_einblenden);
    connect(alle_, &QPushButton::clicked, this, &TDlg_Einheit_einblenden::Alle_einblenden);
    connect(schliessen, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(420, 360);
}

void TDlg_Einheit_einblenden::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Fuellen();
}

void TDlg_Einheit_einblenden::Fuellen() {
    gebiet_->setText(sitzung_.Gebietname());
    ueberschrift_->setText(QStringLiteral("Ausgeblendete Einheiten:"));
    Akzentfarbe(ueberschrift_, QColor());
    markierte_->setEnabled(true);
    alle_->setEnabled(true);
    liste_->clear();

    const auto einheiten = sitzung_.Ausgeblendete_Einheiten();
    if (!einheiten)
        meldungsdienst().zeigen({Meldungsart::Fehler, einheiten.error(), Eingabefeld::Keines});
    else
        for (const Ausgeblendete_Einheit& e : *einheiten) {
            auto* item = new QListWidgetItem(e.Eintrag, liste_);
            item->setData(PositionRolle, e.Position_in_Datei);
        }
    if (liste_->count() == 0) {
        ueberschrift_->setText(QStringLiteral("Es sind keine Einheiten ausgeblendet!"));
        Akzentfarbe(ueberschrift_, Qt::red);
        markierte_->setEnabled(false);
        alle_->setEnabled(false);
        return;
    }
    liste_->setFocus();
    liste_->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
}

void TDlg_Einheit_einblenden::Markierte_einblenden() {
    std::vector<int> positionen;
    for (int i = liste_->count() - 1; i >= 0; --i) {
        if (!liste_->item(i)->isSelected())
            continue;
        positionen.push_back(liste_->item(i)->data(PositionRolle).toInt());
        delete liste_->takeItem(i);
    }
    if (liste_->count() > 0)
        liste_->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    for (const Meldung& m : sitzung_.Einheiten_einblenden(positionen))
        meldungsdienst().zeigen(m);
    emit Neu_geladen(false);
}

void TDlg_Einheit_einblenden::Alle_einblenden() {
    std::vector<int> positionen;
    for (int i = 0; i < liste_->count(); ++i)
        positionen.push_back(liste_->item(i)->data(PositionRolle).toInt());
    for (const Meldung& m : sitzung_.Einheiten_einblenden(positionen))
        meldungsdienst().zeigen(m);
    emit Neu_geladen(true);
    accept();
}

void TDlg_Einheit_einblenden::done(int r) {
    liste_->clear();
    QDialog::done(r);
}

} // namespace talvero
