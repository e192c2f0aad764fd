/*
 * Creates lists of check boxes and converts their tick states to and from a 32-bit mask, with item
 * k holding bit k and items from 32 on ignored.
 */
#include "operations/frames/base/check_list.h"

#include <QListWidget>

#include "shell/qt_text.h"

namespace fpservice {

QListWidget* NewCheckList(QWidget* parent, const char* objectName,
                          std::span<const char* const> utf8Texts) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(objectName));
    for (const char* text : utf8Texts) {
        auto* item = new QListWidgetItem(FromEngine(text), list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    return list;
}

std::uint32_t CheckedMask(const QListWidget* list) {
    std::uint32_t mask = 0;
    // Example: items 0 and 2 ticked and item 1 unticked gives 1 | 4 = 5.
    for (int i = 0; i < list->count() && i < 32; ++i) {
        if (list->item(i)->checkState() == Qt::Checked) mask |= std::uint32_t{1} << i;
    }
    return mask;
}

void SetCheckedMask(QListWidget* list, std::uint32_t mask) {
    for (int i = 0; i < list->count() && i < 32; ++i)
        list->item(i)->setCheckState((mask >> i) & 1u ? Qt::Checked : Qt::Unchecked);
}

}  // namespace fpservice
