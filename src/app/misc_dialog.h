// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/reference_dialog.h"
#include <QStringList>
#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QWidget;

namespace talvero {

class Tabulatorliste;

// "Diverse Daten": eleven small tables kept in one file; the dialog widens with the
// chosen table and shows its column headings above the list.
class TDivDatenDlg : public Nachschlagedialog {
    Q_OBJECT
public:
    explicit TDivDatenDlg(QWidget* parent = nullptr);

    // Lays the dialog out for the chosen table and fills the list with its lines.
    void Liste_fuellen();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Pixels of the layout, which was drawn for characters 6 pixels wide on average,
    // in the dialog's font.
    int Pixel(int entwurf) const;
    // Puts the headings over their columns, following the list when it scrolls sideways.
    void Ueberschriften_setzen();

    QStringList zeilen_;
    QComboBox* tabellen_ = nullptr;
    QFrame* rahmen_ = nullptr;
    QWidget* kopfzeile_ = nullptr;
    std::array<QLabel*, 6> ueberschriften_{};
    Tabulatorliste* liste_ = nullptr;
};

} // namespace talvero
