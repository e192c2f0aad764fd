// A frame's input checks in a dry run: their boxes close by themselves.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "operations/unanswered_boxes.h"
#include "shell/input_controls.h"

using namespace fpservice;

// In a dry run nobody answers: warnings and questions close with their default answer and
// their texts are kept, so the run ends instead of waiting.
TEST(UnansweredBoxes, DryRunBoxesCloseWithTheirDefaultAnswer) {
    UnansweredBoxes boxes;
    QLineEdit edit;
    edit.setText(QStringLiteral("1x"));
    CheckEditChars(&edit, false, QStringLiteral("0123456789"), false, true, Qt::red);
    EXPECT_EQ(edit.text(), QStringLiteral("1"));
    // A first digit of zero is refused by the default "Nie".
    EXPECT_FALSE(NipPrefixCheck(QStringLiteral("0123456789"), true));
    EXPECT_EQ(boxes.Take(),
              (QStringList{QStringLiteral("Pole to może zawierać jedynie następujące znaki: "
                                          "0123456789"),
                           QStringLiteral("Pierwsza cyfra NIP nie może być zerowa. Czy pomimo to "
                                          "chcesz wprowadzić taki NIP?")}));
    EXPECT_TRUE(boxes.Take().isEmpty());
}
