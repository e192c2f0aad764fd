#pragma once

#include <QString>

class QWidget;

namespace fpservice {

// A warning titled `caption` with "Tak" and "Nie", "Nie" the default: true only on "Tak".
bool AskWarning(QWidget* parent, const QString& caption, const QString& text);

}  // namespace fpservice
