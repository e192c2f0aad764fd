#pragma once

class QWidget;

namespace fpservice {

// Puts what `window` lays out into a scroll area inside it (its menu bar stays on top), so
// that a window larger than the room it is given scrolls instead of being cut off.
void ScrollContent(QWidget* window);

}  // namespace fpservice
