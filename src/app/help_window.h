// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

class QTextBrowser;

namespace talvero {

// The program's German help: HTML pages from the resources in a window of their own,
// beside the main window.
class Hilfefenster : public QWidget {
    Q_OBJECT
public:
    explicit Hilfefenster(QWidget* parent);

    // Shows the help at its contents page and brings the window to the front.
    void Inhalt_zeigen();
    // Shows a page of the help ("rechner.html#molmasse") and brings the window to the front.
    void Seite_zeigen(const QString& seite);
    QTextBrowser* Browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

// The help page of a window or dialog, by its object name; the contents page for one
// that has none.
QString Hilfeseite(const QString& fenstername);

// F1 in `fenster` opens its help page in `hilfe`.
void Hilfetaste_setzen(QWidget* fenster, const std::function<Hilfefenster&()>& hilfe);

} // namespace talvero
