#pragma once

#include "session/sitzung.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace talvero {

// "Umrechnungsfaktor ändern": the factor of the current unit, shown in its 17-character
// form; "&OK" stores the typed text as it is (in "Währungen" with today's date as the
// date of the rate) and keeps the dialog open while the entry does not read.
class TFaktor_aendern : public QDialog {
    Q_OBJECT
public:
    explicit TFaktor_aendern(QWidget* parent = nullptr);

    // Works on entry `zeile` of the session's unit list; returns what "&OK" did.
    Bearbeitung Zeigen(Sitzung& sitzung, int zeile);
    void Vorbereiten(Sitzung& sitzung, int zeile);
    void Aendern();

    bool Umrechnungsfaktor_geaendert = false;
    const Bearbeitung& Ergebnis() const { return ergebnis_; }

private:
    Sitzung* sitzung_ = nullptr;
    int zeile_ = -1;
    Bearbeitung ergebnis_;
    QLabel* gebiet_ = nullptr;
    QLabel* land_ = nullptr;
    QLabel* einheit_ = nullptr;
    QLabel* grundeinheit_ = nullptr;
    QLineEdit* faktor_ = nullptr;
};

// "Umrechnungsfaktor ändern - Weltzeit": the difference to world time in whole minutes
// and the summer-time period of the current time zone.
class TFaktor_aendern_Weltzeit : public QDialog {
    Q_OBJECT
public:
    explicit TFaktor_aendern_Weltzeit(QWidget* parent = nullptr);

    Bearbeitung Zeigen(Sitzung& sitzung, int zeile);
    void Vorbereiten(Sitzung& sitzung, int zeile);
    void Aendern();

    bool Umrechnungsfaktor_geaendert = false;
    const Bearbeitung& Ergebnis() const { return ergebnis_; }

private:
    Sitzung* sitzung_ = nullptr;
    int zeile_ = -1;
    Bearbeitung ergebnis_;
    QLabel* gebiet_ = nullptr;
    QLabel* land_ = nullptr;
    QLabel* einheit_ = nullptr;
    QLineEdit* minuten_ = nullptr;
    QLineEdit* sommerzeit_ = nullptr;
};

} // namespace talvero
