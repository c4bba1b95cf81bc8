#include "app/dialling_dialog.h"

#include "app/messages.h"
#include "app/naming.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvero {

TAuslandsvorwahlDlg::TAuslandsvorwahlDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TAuslandsvorwahlDlg"));
    setWindowTitle(QStringLiteral("Auslandsvorwahlen"));
    auto* layout = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    layout->addLayout(oben, 1);

    liste_ = Benennen(new QListWidget(this), QStringLiteral("ListBox1"), QStringLiteral("Länder"));
    liste_->setFixedWidth(240);
    // Long names are cut in the list; the label beside it shows them whole.
    liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste_->setTextElideMode(Qt::ElideRight);
    oben->addWidget(liste_);
    oben->addSpacing(20);

    auto* rechts = new QVBoxLayout;
    oben->addLayout(rechts, 1);
    land_ = Benennen(new QLabel(this), QStringLiteral("Label_Land"), QStringLiteral("Land"));
    land_->setWordWrap(true);
    QFont gross = land_->font();
    gross.setBold(true);
    gross.setPointSizeF(gross.pointSizeF() * 1.6);
    land_->setFont(gross);
    vorwahl_ =
        Benennen(new QLabel(this), QStringLiteral("Label_Vorwahl"), QStringLiteral("Vorwahl"));
    QFont riesig = gross;
    riesig.setPointSizeF(gross.pointSizeF() * 1.6);
    vorwahl_->setFont(riesig);
    vorwahl_->setStyleSheet(QStringLiteral("color: #1a4f9c;"));
    vorwahl_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    flagge_ = Benennen(new QLabel(this), QStringLiteral("Image1"), QStringLiteral("Flagge"));
    // Flags are drawn twice their size; the place stays when a country has none.
    flagge_->setFixedSize(64, 32);
    rechts->addStretch();
    rechts->addWidget(flagge_);
    rechts->addWidget(land_);
    rechts->addWidget(vorwahl_);
    rechts->addStretch();

    auto* schliessen = Benennen(new QPushButton(QStringLiteral("&Schließen"), this),
                                QStringLiteral("BitBtn1"), QStringLiteral("Schließen"));
    schliessen->setAutoDefault(false);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(schliessen);
    layout->addLayout(knoepfe);
    resize(520, 400);

    connect(liste_, &QListWidget::currentRowChanged, this, &TAuslandsvorwahlDlg::Land_zeigen);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
}

void TAuslandsvorwahlDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    auto geladen = Auslandsvorwahlen_laden();
    if (geladen) {
        vorwahlen_ = std::move(*geladen);
    } else {
        vorwahlen_.clear();
        meldungsdienst().zeigen(Meldung{Meldungsart::Fehler, geladen.error(), Eingabefeld::Keines});
    }
    {
        const QSignalBlocker blocker(liste_);
        liste_->clear();
        for (const Auslandsvorwahl& v : vorwahlen_)
            liste_->addItem(v.Land);
        liste_->setCurrentRow(0);
    }
    liste_->setFocus();
    Land_zeigen(liste_->currentRow());
}

void TAuslandsvorwahlDlg::hideEvent(QHideEvent* event) {
    vorwahlen_.clear();
    liste_->clear();
    QDialog::hideEvent(event);
}

void TAuslandsvorwahlDlg::Land_zeigen(int zeile) {
    if (zeile < 0 || zeile >= static_cast<int>(vorwahlen_.size())) {
        land_->clear();
        vorwahl_->clear();
        flagge_->clear();
        return;
    }
    const Auslandsvorwahl& v = vorwahlen_[static_cast<std::size_t>(zeile)];
    land_->setText(v.Land);
    vorwahl_->setText(v.Vorwahl);
    // A country without a picture gets a null pixmap, which shows nothing.
    const QPixmap& bild = flaggen_.Flagge(v.Land);
    if (bild.isNull())
        flagge_->clear();
    else
        flagge_->setPixmap(
            bild.scaled(flagge_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace talvero
