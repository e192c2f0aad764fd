#pragma once

#include <QString>

class QWidget;

namespace fpservice {

// A warning "Potwierdź" with "Tak" and "Nie", "Nie" the default: true only on "Tak".
bool Confirm(QWidget* parent, const QString& text);

}  // namespace fpservice
