#pragma once

#include <QDialog>

class QListWidget;

namespace talvero {

// "Vorsatzzeichen": the SI prefixes in a fixed-width font, so that the blanks align the
// columns. Shown beside the main window without blocking it.
class TVorsatzzeichen : public QDialog {
    Q_OBJECT
public:
    explicit TVorsatzzeichen(QWidget* parent = nullptr);

private:
    QListWidget* liste_ = nullptr;
};

} // namespace talvero
