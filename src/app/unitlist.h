// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "database/records.h"
#include "session/sitzung.h"

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

namespace talvero {

class Flaggenspeicher;

// The rows of the unit list: entry i of the session's unit list is row i. The model
// follows the session's announcements of changes of the list and the display form.
class Einheitenmodell : public QAbstractListModel {
    Q_OBJECT
public:
    enum Rolle { ErgebnisRolle = Qt::UserRole + 1, LandRolle, ExaktRolle };

    Einheitenmodell(const Sitzung& sitzung, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const Sitzung& sitzung_;
    bool im_Umbau_ = false; // between the two announcements of a change of the list
};

// Hint of a row: the symbol (or the name if there is none), " - " and the country.
QString Einheitenhinweis(const TAusgabetextobject& e);

// Where the parts of a row go: the result from the left, the name from one third of
// the width but never before the widest result and a gap, the flag at the right end.
struct Zeilenplan {
    QRect ergebnis;
    QRect name;
    int flaggeX;
};
Zeilenplan Zeilenplan_fuer(const QRect& zeile, const QFontMetrics& fm);

// Draws one row by its plan; odd rows silver, the selected and the current row
// highlighted. An exact unit's name is followed by " ≡". A name that does not fit is
// cut, and its hint shows it whole.
class Einheitenzeichner : public QStyledItemDelegate {
public:
    Einheitenzeichner(Flaggenspeicher& flaggen, QObject* parent);

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    Flaggenspeicher& flaggen_;
};

// The unit list: fixed row height, several rows selectable.
class Einheitenliste : public QListView {
    Q_OBJECT
public:
    explicit Einheitenliste(QWidget* parent);

    // Row height from the list's font; the flags (16 pixels) always fit.
    int Zeilenhoehe() const;

protected:
    void changeEvent(QEvent* event) override;
};

} // namespace talvero
