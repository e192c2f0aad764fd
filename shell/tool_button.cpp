/*
 * Builds one auto-raised QToolButton named `name`, with a tooltip and an icon from the parent's
 * style, and appends it to the given box layout.
 */
#include "shell/tool_button.h"

#include <QBoxLayout>
#include <QToolButton>

namespace fpservice {

QToolButton* AddToolButton(QWidget* parent, QBoxLayout* bar, const char* name, const QString& hint,
                           QStyle::StandardPixmap icon) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setAutoRaise(true);
    bar->addWidget(button);
    return button;
}

}  // namespace fpservice
