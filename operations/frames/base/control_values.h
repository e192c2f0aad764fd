#pragma once

#include <QString>
#include <stdexcept>

class QWidget;

namespace fpservice {

// A control that does not exist, or a value it cannot take; the message is for the user.
class ControlValueError : public std::runtime_error {
public:
    explicit ControlValueError(const QString& message)
        : std::runtime_error(message.toStdString()) {}
};

// Sets one control below `root` from "NAME=VALUE", NAME being the control's code name:
// - edits and memos take the text; date and time selectors a date "YYYY-MM-DD", a time
//   "HH:MM[:SS]", both, a day number, or nothing (empty);
// - combo boxes and lists take the item index, spin boxes and track bars the number;
// - check boxes and radio buttons take 0 or 1, a radio group the index of its button;
// - "NAME.K=0|1" ticks item K of a check list;
// - "NAME[ROW,COL]=VALUE" fills a grid cell, counted as the grid counts them: a grid with a
//   title row has its first data row at 1, one with a title column its first data column;
//   a tick cell takes 0 or 1.
void SetControlValue(QWidget* root, const QString& assignment);

}  // namespace fpservice
