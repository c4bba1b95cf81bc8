// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include "app/icons.h"
#include "app/placement.h"
#include "app/translations.h"
#include "common/numbers.h"

#include <QApplication>

namespace talvero {

void Anwendung_einrichten(QApplication& app) {
    Dezimalpunkt_festlegen();
    QApplication::setApplicationName(QStringLiteral("Talvero"));
    QApplication::setOrganizationName(QStringLiteral("Quellwerk"));
    QApplication::setDesktopFileName(QStringLiteral("de.quellwerk.talvero"));
    QApplication::setWindowIcon(Programmsymbol());
    Deutsche_Uebersetzung_installieren(app);
    Fenster_auf_Bildschirm_halten();
}

} // namespace talvero
