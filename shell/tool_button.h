#pragma once

#include <QStyle>

class QBoxLayout;
class QString;
class QToolButton;
class QWidget;

namespace fpservice {

// A flat toolbar button showing a standard icon, with `hint` as its tooltip, added to `bar`.
QToolButton* AddToolButton(QWidget* parent, QBoxLayout* bar, const char* name, const QString& hint,
                           QStyle::StandardPixmap icon);

}  // namespace fpservice
