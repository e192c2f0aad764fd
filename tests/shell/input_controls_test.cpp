// The input checks windows share: allowed characters and NIP numbers, with their questions.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "shell/input_controls.h"
#include "shell/wheel_guard.h"
#include "tests/shell/gui_support.h"

using namespace fpservice;

namespace {

const QColor kBad(Qt::red);

bool IsBad(const QLineEdit& edit) {
    return edit.palette().color(QPalette::Base) == kBad;
}

// Answers the next question box with the button of this caption.
void Answer(shelltest::ModalScript& modals, const QString& caption) {
    modals.Then([caption](QWidget* box) { shelltest::Click(shelltest::BoxButton(box, caption)); });
}

}  // namespace

TEST(InputControls, CheckEditCharsDropsTheLastStrangerAndColours) {
    shelltest::ModalScript modals;
    QLineEdit edit;
    edit.setText(QStringLiteral("ab1c2"));
    CheckEditChars(&edit, false, QStringLiteral("0123456789"), false, false, kBad);
    EXPECT_EQ(edit.text(), QStringLiteral("ab12")) << "only the last stranger goes per check";
    EXPECT_TRUE(IsBad(edit));

    edit.setText(QStringLiteral("12"));
    CheckEditChars(&edit, false, QStringLiteral("0123456789"), false, false, kBad);
    EXPECT_FALSE(IsBad(edit));
    edit.clear();
    CheckEditChars(&edit, false, {}, false, false, kBad);
    EXPECT_TRUE(IsBad(edit)) << "empty is bad unless allowed";
    CheckEditChars(&edit, true, {}, false, false, kBad);
    EXPECT_FALSE(IsBad(edit));

    edit.setText(QStringLiteral("abc"));
    CheckEditChars(&edit, false, {}, true, false, kBad);
    EXPECT_EQ(edit.text(), QStringLiteral("ABC"));
    EXPECT_EQ(edit.cursorPosition(), 3);

    edit.setText(QStringLiteral("1x"));
    CheckEditChars(&edit, false, QStringLiteral("0123456789"), false, true, kBad);
    ASSERT_EQ(modals.messages.size(), 1);
    EXPECT_EQ(modals.messages[0],
              QStringLiteral("Pole to może zawierać jedynie następujące znaki: 0123456789"));
}

TEST(InputControls, NipEditChecksDigitsAndAsks) {
    shelltest::ModalScript modals;
    QLineEdit edit;
    edit.setText(QStringLiteral("123-456-32-18"));
    CheckNipEdit(&edit, kBad, false);
    EXPECT_FALSE(IsBad(edit));
    EXPECT_TRUE(modals.messages.isEmpty());

    // A wrong check digit may still be accepted, on the user's word.
    edit.setText(QStringLiteral("1234563217"));
    Answer(modals, QStringLiteral("Tak"));
    CheckNipEdit(&edit, kBad, false);
    EXPECT_FALSE(IsBad(edit));
    edit.setText(QStringLiteral("1234563217"));
    Answer(modals, QStringLiteral("Nie"));
    CheckNipEdit(&edit, kBad, false);
    EXPECT_TRUE(IsBad(edit));
    ASSERT_EQ(modals.messages.size(), 2);
    EXPECT_TRUE(modals.messages[0].startsWith(
        QStringLiteral("Cyfra kontrolna NIP 1234563217 nie jest prawidłowa.")));

    // A remainder of 10 fits no check digit, not even a 0.
    edit.setText(QStringLiteral("1000000160"));
    Answer(modals, QStringLiteral("Nie"));
    CheckNipEdit(&edit, kBad, false);
    EXPECT_TRUE(IsBad(edit));

    edit.setText(QStringLiteral("0123456789"));
    Answer(modals, QStringLiteral("Nie"));
    CheckNipEdit(&edit, kBad, false);
    EXPECT_TRUE(IsBad(edit));
    EXPECT_TRUE(modals.messages.last().startsWith(
        QStringLiteral("Pierwsza cyfra NIP nie może być zerowa.")));
    modals.Finish();
}

// The wheel over a page scrolls the page: a combo box, spin box or track bar it passes keeps
// its value unless it has focus, and a wheel does not give it focus.
TEST(WheelGuard, TheWheelScrollsThePageOverValuesWithoutFocus) {
    InstallWheelGuard();
    QScrollArea area;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* name = new QLineEdit;  // where the user types, and the focus is
    layout->addWidget(name);
    layout->addSpacing(400);
    auto* combo = new QComboBox;
    combo->addItems({QStringLiteral("Nie"), QStringLiteral("Wejscie w specjalny tryb blokowy")});
    auto* spin = new QSpinBox;
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(-255, 255);
    for (QWidget* w : std::initializer_list<QWidget*>{combo, spin, slider}) layout->addWidget(w);
    layout->addSpacing(400);
    area.setWidget(page);
    area.resize(300, 200);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    name->setFocus();
    auto wheel = [](QWidget* at) {
        const QPointF centre = QPointF(at->rect().center());
        QWheelEvent event(centre, at->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // As the window system delivers it: only such a wheel goes on to the widgets around.
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::sendEvent(at, &event);
        return event.isAccepted();
    };
    for (QWidget* w : std::initializer_list<QWidget*>{combo, spin, slider}) {
        SCOPED_TRACE(w->metaObject()->className());
        area.ensureWidgetVisible(w);
        // Left unaccepted, the wheel goes on to the page around, which scrolls.
        EXPECT_FALSE(wheel(w));
        EXPECT_EQ(combo->currentIndex(), 0);
        EXPECT_EQ(spin->value(), 0);
        EXPECT_EQ(slider->value(), 0);
        EXPECT_FALSE(w->hasFocus());
    }
    // With focus the wheel is the value's.
    area.ensureWidgetVisible(combo);
    combo->setFocus();
    wheel(combo);
    EXPECT_EQ(combo->currentIndex(), 1);
}
