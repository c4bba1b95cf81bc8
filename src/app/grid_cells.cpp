// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/grid_cells.h"

#include "app/contrast.h"

#include <QPainter>

namespace talvero {
namespace {

// A combining mark alone has nothing to sit on and would vanish into the cell's left
// edge: it is drawn on a dotted circle, as character tables commonly do. A mark the font
// lacks stays alone, so that it shows as one missing glyph, not two.
QString Sichtbar(const QString& text, const QFont& schrift) {
    if (text.size() != 1)
        return text;
    switch (text.front().category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        break;
    default:
        return text;
    }
    const QFontMetrics fm(schrift);
    constexpr QChar Kreis(0x25CC);
    return fm.inFont(text.front()) && fm.inFont(Kreis) ? Kreis + text : text;
}

} // namespace

void Zellzeichner::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    painter->save();
    const QVariant schrift = index.data(Qt::FontRole);
    painter->setFont(schrift.isValid() ? schrift.value<QFont>() : option.font);
    const QVariant farbe = index.data(Qt::ForegroundRole);
    // An accent of the cell is kept readable on the theme's background.
    painter->setPen(farbe.isValid() ? Lesbar_auf(farbe.value<QBrush>().color(),
                                                 option.palette.color(QPalette::Base))
                                    : option.palette.color(QPalette::Text));
    const QRect feld = option.rect.adjusted(2, 2, 0, 0);
    painter->setClipRect(option.rect);
    painter->drawText(feld, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      Sichtbar(text, painter->font()));
    painter->restore();
}

} // namespace talvero
