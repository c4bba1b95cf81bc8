#include "app/application.h"

#include "app/translations.h"

#include <QApplication>
#include <QIcon>

namespace talvero {

void Anwendung_einrichten(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Talvero"));
    QApplication::setOrganizationName(QStringLiteral("Quellwerk"));
    QApplication::setDesktopFileName(QStringLiteral("talvero"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/talvero.svg")));
    Deutsche_Uebersetzung_installieren(app);
}

} // namespace talvero
