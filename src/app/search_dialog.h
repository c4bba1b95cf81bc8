// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/search.h"

#include <QDialog>
#include <functional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace talvero {

class Sitzung;

// "Einheiten suchen": finds units of every area by name or symbol and jumps to one.
// The hits stay between showings.
class TSuch_Dialog : public QDialog {
    Q_OBJECT
public:
    // Jumps to a hit; true when the jump was made (the dialog then closes).
    using Sprung = std::function<bool(const TSuchobjekt&)>;

    TSuch_Dialog(Sitzung& sitzung, Sprung springen, QWidget* parent);

    void Suche_starten();
    void Gehe_zu();
    const std::vector<TSuchobjekt>& Suchliste() const { return suchliste_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Sitzung& sitzung_;
    Sprung springen_;
    std::vector<TSuchobjekt> suchliste_;
    QRadioButton* name_;
    QRadioButton* abkuerzung_;
    QGroupBox* vergleich_;
    QRadioButton* bestandteil_;
    QRadioButton* exakt_;
    QLineEdit* begriff_;
    QComboBox* art_;
    QListWidget* treffer_;
    QLabel* anzahl_;
    QPushButton* starten_;
    QPushButton* gehe_zu_;
};

} // namespace talvero
