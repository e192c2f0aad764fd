/*
 * Moves a window's layout into a frameless scroll area that fills the window, keeping any menu bar
 * outside it.
 */
#include "shell/scrolling_content.h"

#include <QFrame>
#include <QLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace fpservice {

void ScrollContent(QWidget* window) {
    QLayout* layout = window->layout();
    if (!layout) return;
    QWidget* menu = layout->menuBar();
    // Detached so it does not go into the scrolled content with the layout.
    layout->setMenuBar(nullptr);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("ScrolledContent"));
    // Takes the layout off the window, and its widgets with it.
    content->setLayout(layout);
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(QStringLiteral("ContentScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The content is sized to the viewport and scrolls only when it needs more room than that.
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    if (menu) outer->setMenuBar(menu);
    outer->addWidget(scroll);
}

}  // namespace fpservice
