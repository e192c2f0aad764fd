// Every input control of every operation page goes out and back through the three stores of
// a page's values: the frame settings file, the dry run's --set and a recorded step. A kind of
// control one of them forgets comes back with the value the page made, and fails here.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

#include "core/ini_file.h"
#include "frameio/collecting_engine.h"
#include "operations/frames/base/control_codec.h"
#include "operations/frames/base/frame_form.h"
#include "operations/model/catalogue/operation_catalogue.h"
#include "operations/operation_pages.h"
#include "operations/page_controls.h"

namespace fpservice {
namespace {

// One page built alone, as the dry run builds it.
struct BuiltPage {
    explicit BuiltPage(int tag) : pages(&stack, engine, tag), root(pages.Page(tag)) {}

    QStackedWidget stack;
    fp::ops::CollectingEngine engine;
    OperationPages pages;
    QWidget* root;
};

using Snapshot = std::vector<NamedValue>;

Snapshot Values(QWidget* root, bool withSecrets = true) {
    Snapshot values;
    for (QWidget* control : InputControls(root)) {
        if (!withSecrets && IsSecret(control)) continue;
        for (NamedValue& value : NamedValues(control)) values.push_back(std::move(value));
    }
    return values;
}

// Another value the control takes in place of `value`, when there is one.
std::optional<QString> Other(QWidget* control, const NamedValue& value) {
    const bool flag = value.key.contains(QLatin1Char('.')) ||
                      KindOf(control) == ValueKind::Checked ||
                      (value.key.contains(QLatin1Char('[')) &&
                       (value.text == QLatin1String("0") || value.text == QLatin1String("1")));
    if (flag) return value.text == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
    switch (*KindOf(control)) {
        case ValueKind::Memo: return QStringLiteral("pierwsza\\linia\nżółta druga");
        case ValueKind::DateTime: return QStringLiteral("2026-03-04 05:06:07");
        case ValueKind::Index: {
            const int index = value.text.toInt();
            return QString::number(index + 1);  // refused past the last item
        }
        case ValueKind::Number: return QString::number(value.text.toInt() + 1);
        default:
            for (const char* text : {"7", "12", "A", "ąę"})
                if (value.text != QLatin1String(text)) return QString::fromUtf8(text);
            return std::nullopt;
    }
}

// Changes every value of the page it can; what a control refuses stays as it was.
void ChangeAll(QWidget* root) {
    for (QWidget* control : InputControls(root)) {
        if (!control->isEnabled()) continue;
        for (const NamedValue& value : NamedValues(control)) {
            const std::optional<QString> other = Other(control, value);
            if (!other) continue;
            try {
                SetNamedValue(root, value.key, *other);
            } catch (const ControlValueError&) {
            }
        }
    }
}

std::string Describe(const Snapshot& values) {
    std::string out;
    for (const NamedValue& value : values)
        out += value.key.toStdString() + "=" + value.text.toStdString() + "\n";
    return out;
}

std::vector<int> PageTags() {
    std::vector<int> tags;
    for (const auto& info : fp::ops::Operations()) tags.push_back(info.tag);
    return tags;
}

TEST(ControlCodec, EveryNamedControlOfEveryPageIsAKnownKindOrHoldsNoValue) {
    for (int tag : PageTags()) {
        BuiltPage page(tag);
        for (QWidget* widget : page.root->findChildren<QWidget*>()) {
            if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_")) continue;
            if (KindOf(widget) || qobject_cast<QLabel*>(widget) ||
                qobject_cast<QAbstractButton*>(widget) || qobject_cast<QProgressBar*>(widget) ||
                !widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
                continue;
            ADD_FAILURE() << "page " << tag << ": " << widget->objectName().toStdString() << " ("
                          << widget->metaObject()->className() << ") holds no known value";
        }
    }
}

TEST(ControlCodec, EveryPageComesBackThroughSettingsSetAndARecordedStep) {
    int changed = 0;
    for (int tag : PageTags()) {
        SCOPED_TRACE(tag);
        BuiltPage source(tag);
        const Snapshot made = Values(source.root);
        ChangeAll(source.root);
        const Snapshot wanted = Values(source.root);
        if (wanted == made) continue;
        ++changed;

        {
            SCOPED_TRACE("settings file");
            fp::IniFile out;
            SaveControls(source.root, out, "Page");
            // A password, key or secret grid the user typed is never written.
            for (QWidget* control : InputControls(source.root)) {
                if (!IsSecret(control)) continue;
                for (const NamedValue& value : NamedValues(control))
                    EXPECT_FALSE(out.ValueExists("Page", value.key.toStdString()))
                        << value.key.toStdString();
            }
            fp::IniFile in;
            in.Parse(out.Text());
            BuiltPage target(tag);
            LoadControls(target.root, in, "Page");
            EXPECT_EQ(Describe(Values(target.root, false)), Describe(Values(source.root, false)));
        }
        {
            SCOPED_TRACE("--set");
            BuiltPage target(tag);
            // As a user would give them: the choices that shape the page first.
            const Snapshot ordered = InSettingOrder(source.root, wanted);
            for (const NamedValue& value : ordered) {
                // --set chooses an item; no item chosen is how the page starts.
                if (value.text == QLatin1String("-1")) continue;
                EXPECT_NO_THROW(SetControlValue(target.root, value.key + "=" + value.text))
                    << value.key.toStdString() << "=" << value.text.toStdString();
            }
            EXPECT_EQ(Describe(Values(target.root)), Describe(wanted));
        }
        {
            SCOPED_TRACE("recorded step");
            BuiltPage target(tag);
            RestorePage(target.root, tag, CapturePage(source.root));
            EXPECT_EQ(Describe(Values(target.root)), Describe(wanted));
        }
    }
    // The walk reached pages of every kind, not an empty list.
    EXPECT_GT(changed, 100);
}

TEST(ControlCodec, ValuesAControlCannotTakeAreRefusedByName) {
    BuiltPage page(8);
    const struct {
        const char* assignment;
        const char* message;
    } cases[] = {
        {"Missing=1", "nie ma kontrolki \"Missing\""},
        {"bad name=1", "nieprawidłowa nazwa kontrolki \"bad name\""},
        {"NoEquals", "oczekiwano NAZWA=WARTOŚĆ zamiast \"NoEquals\""},
    };
    for (const auto& c : cases) {
        try {
            SetControlValue(page.root, QString::fromUtf8(c.assignment));
            ADD_FAILURE() << c.assignment;
        } catch (const ControlValueError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace fpservice
