#pragma once

#include <cstdint>
#include <span>

class QListWidget;
class QWidget;

namespace fpservice {

// A list of check boxes whose item k stands for bit k of a mask; every item ticked at first.
QListWidget* NewCheckList(QWidget* parent, const char* objectName,
                          std::span<const char* const> utf8Texts);
std::uint32_t CheckedMask(const QListWidget* list);
void SetCheckedMask(QListWidget* list, std::uint32_t mask);

}  // namespace fpservice
