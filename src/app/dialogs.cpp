// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs.h"

#include "app/messages.h"
#include "common/version.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QSysInfo>
#include <QVBoxLayout>

namespace talvero {
namespace {

// The system the program runs on, as the about box names it.
QString Plattform() {
#if defined(Q_OS_LINUX)
    return QStringLiteral("Linux");
#else
    return QSysInfo::prettyProductName();
#endif
}

} // namespace

TueberBox::TueberBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TueberBox"));
    setWindowTitle(QStringLiteral("Über Talvero"));
    auto* layout = new QVBoxLayout(this);
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* inner = new QVBoxLayout(panel);
    auto* name = new QLabel(QStringLiteral("Talvero 7.0"), panel);
    QFont big = name->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    name->setFont(big);
    inner->addWidget(name, 0, Qt::AlignHCenter);
    inner->addWidget(new QLabel(QStringLiteral("für ") + Plattform(), panel), 0, Qt::AlignHCenter);
    layout->addWidget(panel);
    auto* version =
        new QLabel(QString::fromUtf16(Versionstext) + QStringLiteral("_17.07.2011"), this);
    QFont small = version->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    version->setFont(small);
    layout->addWidget(version);
    auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(ok, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(ok);
    setMinimumWidth(Titelbreite(windowTitle()));
}

} // namespace talvero
