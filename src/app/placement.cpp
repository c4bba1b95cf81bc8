// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/placement.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <climits>

namespace talvero {
namespace {

// The frame a window manager adds around a window that it has not framed yet.
QMargins Geschaetzter_Rahmen(const QWidget* w) {
    const QRect aussen = w->frameGeometry();
    const QRect innen = w->geometry();
    if (aussen != innen)
        return {innen.left() - aussen.left(), innen.top() - aussen.top(),
                aussen.right() - innen.right(), aussen.bottom() - innen.bottom()};
    const QString plattform = QGuiApplication::platformName();
    if (plattform == u"offscreen" || plattform == u"minimal")
        return {};
    return {2, 32, 2, 2};
}

long long Abstand(const QRect& r, const QPoint& p) {
    const long long dx = std::max({r.left() - p.x(), 0, p.x() - r.right()});
    const long long dy = std::max({r.top() - p.y(), 0, p.y() - r.bottom()});
    return dx * dx + dy * dy;
}

QScreen* Naechster_Bildschirm(const QPoint& p) {
    QScreen* bester = QGuiApplication::primaryScreen();
    long long kleinster = LLONG_MAX;
    for (QScreen* s : QGuiApplication::screens()) {
        const long long a = Abstand(s->geometry(), p);
        if (a < kleinster) {
            kleinster = a;
            bester = s;
        }
    }
    return bester;
}

void Einpassen(QWidget* w) {
    const QRect platz = Verfuegbarer_Platz(w);
    if (platz.isEmpty())
        return;
    const QMargins rahmen = Geschaetzter_Rahmen(w);
    const QRect innenplatz = platz.marginsRemoved(rahmen);
    auto* dialog = qobject_cast<QDialog*>(w);
    const QSize mindest = w->minimumSizeHint().expandedTo(w->minimumSize());
    // A message box wraps its own text when it is shown; before that its unwrapped text
    // may look wider than the screen, and a scroll area would squeeze it to a sliver.
    if (dialog && !qobject_cast<QMessageBox*>(dialog) &&
        !dialog->property("talvero_rollbar").toBool() &&
        (mindest.width() > innenplatz.width() || mindest.height() > innenplatz.height()))
        In_Rollbereich_legen(dialog);
    // A window bound in its width (the main window) keeps it while it fits.
    QSize groesse = w->size().boundedTo(innenplatz.size());
    if (w->minimumWidth() > innenplatz.width())
        w->setMinimumWidth(innenplatz.width());
    if (w->minimumHeight() > innenplatz.height())
        w->setMinimumHeight(innenplatz.height());
    if (w->maximumWidth() < groesse.width() || w->maximumHeight() < groesse.height())
        groesse = groesse.boundedTo(w->maximumSize());
    if (groesse != w->size())
        w->resize(groesse);
    const QRect aussen = In_Bereich(QRect(w->pos(), groesse.grownBy(rahmen)), platz);
    if (aussen.topLeft() != w->pos())
        w->move(aussen.topLeft());
}

class Fensterwaechter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            const Qt::WindowType art = w->windowType();
            if (w->isWindow() && (art == Qt::Window || art == Qt::Dialog))
                Einpassen(w);
        }
        return false;
    }
};

} // namespace

QRect In_Bereich(const QRect& rahmen, const QRect& platz) {
    QRect r(rahmen.topLeft(), rahmen.size().boundedTo(platz.size()));
    r.moveLeft(std::clamp(r.left(), platz.left(), platz.left() + platz.width() - r.width()));
    r.moveTop(std::clamp(r.top(), platz.top(), platz.top() + platz.height() - r.height()));
    return r;
}

QPoint Daneben(const QRect& haupt, const QSize& groesse, const QRect& platz) {
    int x = haupt.right() + 1;
    if (x + groesse.width() > platz.right() + 1) {
        const int links = haupt.left() - groesse.width();
        // Where neither side has room, the side with more of it.
        x = links >= platz.left() || haupt.left() - platz.left() > platz.right() - haupt.right()
                ? std::max(links, platz.left())
                : platz.right() + 1 - groesse.width();
    }
    return In_Bereich(QRect(QPoint(x, haupt.top()), groesse), platz).topLeft();
}

QRect Verfuegbarer_Platz(const QWidget* w) {
    QScreen* s = QGuiApplication::screenAt(w->frameGeometry().center());
    if (!s)
        s = Naechster_Bildschirm(w->frameGeometry().center());
    return s ? s->availableGeometry() : QRect();
}

void Auf_Bildschirm_bringen(QWidget* fenster) {
    Einpassen(fenster);
}

void Fenster_auf_Bildschirm_halten() {
    static Fensterwaechter* waechter = nullptr;
    if (waechter || !qApp)
        return;
    waechter = new Fensterwaechter;
    waechter->setParent(qApp);
    qApp->installEventFilter(waechter);
}

void Neben_Fenster_stellen(QWidget* fenster, const QWidget* haupt) {
    if (fenster->property("talvero_platziert").toBool())
        return;
    fenster->setProperty("talvero_platziert", true);
    fenster->adjustSize();
    const QSize aussen = fenster->size().grownBy(Geschaetzter_Rahmen(fenster));
    fenster->move(Daneben(haupt->frameGeometry(), aussen, Verfuegbarer_Platz(haupt)));
}

bool In_Rollbereich_legen(QDialog* dialog) {
    QLayout* alt = dialog->layout();
    if (!alt)
        return false;
    auto* inhalt = new QWidget;
    inhalt->setObjectName(QStringLiteral("Rollinhalt"));
    if (auto* box = qobject_cast<QBoxLayout*>(alt)) {
        auto* neu = new QBoxLayout(box->direction(), inhalt);
        neu->setContentsMargins(box->contentsMargins());
        neu->setSpacing(box->spacing());
        while (box->count() > 0) {
            const int dehnung = box->stretch(0);
            QLayoutItem* teil = box->takeAt(0);
            if (QWidget* w = teil->widget()) {
                neu->addWidget(w, dehnung, teil->alignment());
                delete teil;
            } else if (QLayout* l = teil->layout()) {
                neu->addLayout(l, dehnung);
            } else {
                neu->addItem(teil);
                neu->setStretch(neu->count() - 1, dehnung);
            }
        }
    } else if (auto* raster = qobject_cast<QGridLayout*>(alt)) {
        auto* neu = new QGridLayout(inhalt);
        neu->setContentsMargins(raster->contentsMargins());
        neu->setHorizontalSpacing(raster->horizontalSpacing());
        neu->setVerticalSpacing(raster->verticalSpacing());
        for (int z = 0; z < raster->rowCount(); ++z)
            neu->setRowStretch(z, raster->rowStretch(z));
        for (int s = 0; s < raster->columnCount(); ++s)
            neu->setColumnStretch(s, raster->columnStretch(s));
        while (raster->count() > 0) {
            int z = 0, s = 0, zs = 0, ss = 0;
            raster->getItemPosition(0, &z, &s, &zs, &ss);
            QLayoutItem* teil = raster->takeAt(0);
            if (QWidget* w = teil->widget()) {
                neu->addWidget(w, z, s, zs, ss, teil->alignment());
                delete teil;
            } else if (QLayout* l = teil->layout()) {
                neu->addLayout(l, z, s, zs, ss, teil->alignment());
            } else {
                neu->addItem(teil, z, s, zs, ss, teil->alignment());
            }
        }
    } else {
        delete inhalt;
        return false;
    }
    delete alt;
    auto* rolle = new QScrollArea(dialog);
    rolle->setObjectName(QStringLiteral("Rollbereich"));
    rolle->setFrameShape(QFrame::NoFrame);
    rolle->setWidgetResizable(true);
    rolle->setWidget(inhalt);
    auto* aussen = new QVBoxLayout(dialog);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->addWidget(rolle);
    // A fixed-size dialog may now be smaller than its content.
    dialog->setMinimumSize(0, 0);
    dialog->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    dialog->setProperty("talvero_rollbar", true);
    const int leiste = rolle->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    dialog->resize(inhalt->sizeHint() + QSize(leiste + 2, leiste + 2));
    return true;
}

} // namespace talvero
