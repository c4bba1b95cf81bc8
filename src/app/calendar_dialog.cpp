// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/calendar_dialog.h"

#include "app/contrast.h"
#include "app/messages.h"
#include "app/naming.h"
#include "calendar/perpetual.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace talvero {
namespace {

QPlainTextEdit* Hinweisfeld(QWidget* parent, const char* name, int lines) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setAccessibleName(QStringLiteral("Hinweis"));
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    memo->viewport()->setAutoFillBackground(false);
    memo->setFixedHeight(memo->fontMetrics().lineSpacing() * lines + 10);
    return memo;
}

QPushButton* Knopf(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAccessibleName(QString(text).remove(u'&'));
    b->setAutoDefault(false);
    return b;
}

} // namespace

TKalenderDlg::TKalenderDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TKalenderDlg"));
    setWindowTitle(QStringLiteral("Immerwährender Kalender"));
    auto* layout = new QVBoxLayout(this);

    auto* upper = new QGroupBox(QStringLiteral("Ermittlung des Wochentages zu einem Datum:"), this);
    auto* upperForm = new QFormLayout(upper);
    datumsfeld_ = Benennen(new QLineEdit(upper), QStringLiteral("Edit1"),
                           QStringLiteral("Datum (z.B. 15.03.1940):"));
    auto* wochentagKnopf = Knopf(upper, "BitBtn1", QStringLiteral("&Rechnen"));
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(datumsfeld_);
    dateRow->addWidget(wochentagKnopf);
    upperForm->addRow(QStringLiteral("Datum (z.B. 15.03.1940):"), dateRow);
    wochentag_ = Benennen(new QLabel(upper), QStringLiteral("Label3"), QStringLiteral("Wochentag"));
    Akzentfarbe(wochentag_, Qt::blue);
    {
        QFont f = wochentag_->font();
        f.setBold(true);
        wochentag_->setFont(f);
    }
    upperForm->addRow(wochentag_);
    umstellungshinweis_ = Hinweisfeld(upper, "Memo2", 4);
    upperForm->addRow(umstellungshinweis_);
    layout->addWidget(upper);

    auto* lower = new QGroupBox(QStringLiteral("Ermittlung der beweglichen Feiertage:"), this);
    auto* lowerForm = new QFormLayout(lower);
    jahresfeld_ = Benennen(new QLineEdit(lower), QStringLiteral("Edit2"),
                           QStringLiteral("Jahr (z.B. 1930):"));
    auto* feiertagsKnopf = Knopf(lower, "BitBtn2", QStringLiteral("R&echnen"));
    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(jahresfeld_);
    yearRow->addWidget(feiertagsKnopf);
    lowerForm->addRow(QStringLiteral("Jahr (z.B. 1930):"), yearRow);
    auto* kalenderwahl =
        Benennen(new QGroupBox(lower), QStringLiteral("RadioGroup1"), QStringLiteral("Kalender"));
    auto* radios = new QHBoxLayout(kalenderwahl);
    gregorianisch_ = new QRadioButton(QStringLiteral("Gregorianischer Kalender"), kalenderwahl);
    julianisch_ = new QRadioButton(QStringLiteral("Julianischer Kalender"), kalenderwahl);
    gregorianisch_->setChecked(true);
    radios->addWidget(gregorianisch_);
    radios->addWidget(julianisch_);
    lowerForm->addRow(kalenderwahl);
    feiertage_ = Benennen(new QPlainTextEdit(lower), QStringLiteral("Memo1"),
                          QStringLiteral("Bewegliche Feiertage"));
    feiertage_->setReadOnly(true);
    feiertage_->setMinimumHeight(feiertage_->fontMetrics().lineSpacing() * 6 + 12);
    lowerForm->addRow(feiertage_);
    einstellungshinweis_ = Hinweisfeld(lower, "Memo3", 7);
    lowerForm->addRow(einstellungshinweis_);
    layout->addWidget(lower);

    auto* schliessen = Knopf(this, "BitBtn3", QStringLiteral("&Schließen"));
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(schliessen);
    layout->addLayout(closeRow);
    resize(560, 640);

    connect(wochentagKnopf, &QPushButton::clicked, this, &TKalenderDlg::Wochentag_berechnen);
    connect(feiertagsKnopf, &QPushButton::clicked, this, &TKalenderDlg::Feiertage_berechnen);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
    connect(datumsfeld_, &QLineEdit::returnPressed, this, &TKalenderDlg::Wochentag_berechnen);
    connect(jahresfeld_, &QLineEdit::returnPressed, this, &TKalenderDlg::Feiertage_berechnen);
    connect(datumsfeld_, &QLineEdit::textChanged, wochentag_, &QLabel::clear);
    connect(jahresfeld_, &QLineEdit::textChanged, feiertage_, &QPlainTextEdit::clear);
    connect(gregorianisch_, &QRadioButton::toggled, feiertage_, &QPlainTextEdit::clear);
}

void TKalenderDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Anfangszustand_zeigen();
}

void TKalenderDlg::Anfangszustand_zeigen() {
    datumsfeld_->clear();
    jahresfeld_->clear();
    wochentag_->clear();
    feiertage_->clear();
    umstellungshinweis_->setPlainText(QStringLiteral(
        "Die Umstellung des Julianischen zum Gregorianischen Kalender erfolgte in den meisten "
        "Ländern im Okt. 1582. Daher ist die Angabe des Datums vor diesem Termin als Julian. "
        "Datum, danach als Greg. Datum erforderlich."));
    einstellungshinweis_->setPlainText(QStringLiteral(
        "Hinweis zur Einstellung:\nDie Lage der Feiertage richtet sich danach, welcher "
        "Kalender im jeweiligen Jahr gültig ist. In den meisten Ländern wurde der Kalender im "
        "Okt. 1582 vom Julianischen zum Gregorianischen umgestellt. Vor dem Jahre 1583 können "
        "daher keine Berechnungen des Greg. Kalenders durchgeführt werden. In einigen Ländern "
        "wurde aber der Gregorianische Kalender erst im 20. Jahrhundert eingeführt. Sie können "
        "daher für solche Länder die Einstellung \"Julianischer Kalender\" wählen."));
    datumsfeld_->setFocus();
}

void TKalenderDlg::Fehler_zeigen(const Meldung& meldung) {
    meldungsdienst().zeigen(meldung);
    QLineEdit* field = meldung.fokus == Eingabefeld::Datum  ? datumsfeld_
                       : meldung.fokus == Eingabefeld::Jahr ? jahresfeld_
                                                            : nullptr;
    if (field) {
        field->setFocus();
        field->selectAll();
    }
}

void TKalenderDlg::Wochentag_berechnen() {
    const Kalenderantwort antwort = Wochentag_ermitteln(datumsfeld_->text());
    if (antwort.Fehler)
        Fehler_zeigen(*antwort.Fehler);
    else if (!antwort.Zeilen.isEmpty())
        wochentag_->setText(antwort.Zeilen.first());
}

void TKalenderDlg::Feiertage_berechnen() {
    const Kalenderantwort antwort =
        Feiertage_ermitteln(jahresfeld_->text(), julianisch_->isChecked());
    if (antwort.Fehler)
        Fehler_zeigen(*antwort.Fehler);
    else if (!antwort.Zeilen.isEmpty())
        feiertage_->setPlainText(antwort.Zeilen.join(u'\n'));
}

} // namespace talvero
