#include "app/substances_dialog.h"

#include "app/messages.h"
#include "app/naming.h"
#include "app/tab_list.h"
#include "tables/substances.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvero {

TStoffdatenDlg::TStoffdatenDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TStoffdatenDlg"));
    setWindowTitle(QStringLiteral("Stoffdaten"));
    auto* layout = new QVBoxLayout(this);

    kategorien_ =
        Benennen(new QComboBox(this), QStringLiteral("ComboBox1"), QStringLiteral("Kategorie"));
    kategorien_->setMaxVisibleItems(20);
    layout->addWidget(kategorien_);

    ueberschrift_ =
        Benennen(new QLabel(this), QStringLiteral("Label1"), QStringLiteral("Überschrift"));
    QFont fett = ueberschrift_->font();
    fett.setBold(true);
    ueberschrift_->setFont(fett);
    bedingung_ = Benennen(new QLabel(this), QStringLiteral("Label2"), QStringLiteral("Bedingung"));
    layout->addWidget(ueberschrift_);
    layout->addWidget(bedingung_);

    liste_ = Benennen(new Tabulatorliste(this), QStringLiteral("ListBox1"),
                      QStringLiteral("Stoffe und Werte"));
    layout->addWidget(liste_, 1);

    auto* schliessen = Benennen(new QPushButton(QStringLiteral("&Schließen"), this),
                                QStringLiteral("BitBtn1"), QStringLiteral("Schließen"));
    schliessen->setAutoDefault(false);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(schliessen);
    layout->addLayout(knoepfe);
    resize(460, 480);

    connect(kategorien_, &QComboBox::currentIndexChanged, this, &TStoffdatenDlg::Liste_fuellen);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
}

void TStoffdatenDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    {
        const QSignalBlocker blocker(kategorien_);
        kategorien_->clear();
        for (const Stoffkategorie& k : Stoffkategorien())
            kategorien_->addItem(k.Name.toString());
        kategorien_->setCurrentIndex(0);
    }
    kategorien_->setFocus();
    Liste_fuellen();
}

void TStoffdatenDlg::Liste_fuellen() {
    ueberschrift_->clear();
    bedingung_->clear();
    liste_->clear();
    const Stoffkategorie* k = Stoffkategorie_suchen(kategorien_->currentText());
    if (!k)
        return;
    liste_->Tabweite_setzen(Stoff_Tabweite(*k));
    const auto werte = Stoffwerte_laden(*k);
    if (!werte) {
        meldungsdienst().zeigen(Meldung{Meldungsart::Fehler, werte.error(), Eingabefeld::Keines});
        return;
    }
    ueberschrift_->setText(Erste_Ueberschrift(*k));
    bedingung_->setText(Zweite_Ueberschrift(*k));
    for (const Stoffwert& w : *werte)
        liste_->addItem(w.Name + u'\t' + w.Wert);
}

} // namespace talvero
