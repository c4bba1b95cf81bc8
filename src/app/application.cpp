#include "app/application.h"

#include "app/icons.h"
#include "app/translations.h"

#include <QApplication>
#include <clocale>

namespace talvero {

void Anwendung_einrichten(QApplication& app) {
    // Qt takes the user's locale for the whole process; numbers in files are read and
    // written with a decimal point whatever it is.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Talvero"));
    QApplication::setOrganizationName(QStringLiteral("Quellwerk"));
    QApplication::setDesktopFileName(QStringLiteral("de.quellwerk.talvero"));
    QApplication::setWindowIcon(Programmsymbol());
    Deutsche_Uebersetzung_installieren(app);
}

} // namespace talvero
