// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculators/molar_mass.h"

#include "app/reference_dialog.h"

class QLabel;
class QLineEdit;

namespace talvero {

// "Molmassen-Rechner": the molar mass of a chemical formula from the masses of the
// element file. The element list is read each time the dialog is shown.
class TMolmasseDlg : public Nachschlagedialog {
    Q_OBJECT
public:
    explicit TMolmasseDlg(QWidget* parent = nullptr);

    // Computes the typed formula and shows its molar mass, or the messages about it.
    void Molmasse_berechnen();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Formel_markieren();

    Elementliste elemente_;
    QLineEdit* formelfeld_ = nullptr;
    QLabel* ergebnis_ = nullptr;
    QLabel* gelesen_als_ = nullptr;
};

} // namespace talvero
