#pragma once

#include <QColor>
#include <QFrame>
#include <array>

class QLabel;

namespace fp::ops {

// The date, time or date-and-time input of the operation frames: boxed fields that only a
// click into the pop-up picker changes. The value is days since 1899-12-30 with the time as
// fraction, -1 when empty; it lives in the fields' texts and is read from them every time.
class TDateTimeSelector : public QFrame {
    Q_OBJECT
    Q_PROPERTY(bool CanBeEmpty READ CanBeEmpty WRITE SetCanBeEmpty)
    Q_PROPERTY(TDataType DataType READ DataType WRITE SetDataType)
    Q_PROPERTY(double DateTime READ DateTime WRITE SetDateTime NOTIFY changed)
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)

public:
    enum TDataType { dtDate, dtTime, dtDateTime };
    Q_ENUM(TDataType)

    // 2016-01-01 00:00:00.
    static constexpr double kDefaultDateTime = 42370;
    static constexpr int kDefaultHeight = 24;
    // The width at which every field has its design width.
    static int NaturalWidth(TDataType type);

    explicit TDateTimeSelector(QWidget* parent = nullptr);

    bool CanBeEmpty() const { return canBeEmpty_; }
    void SetCanBeEmpty(bool canBeEmpty) { canBeEmpty_ = canBeEmpty; }
    TDataType DataType() const { return type_; }
    // Keeps the value; a selector of the old type's natural width takes the new one's.
    void SetDataType(TDataType type);
    // -1 when a field is empty or the fields make no valid date or time.
    double DateTime() const;
    // Writes every field of the type, each write announced by changed().
    void SetDateTime(double value);
    void ClearDateTime();
    QColor Color() const;
    void SetColor(const QColor& color);

    // The pop-up picker below (or above) the selector, modal. A choice left incomplete
    // restores the value from before, unless "Wyzeruj" emptied it.
    void ShowPicker();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void changed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    enum Field { Year, Month, Day, Hour, Minute, Second };

    bool HasField(Field field) const;
    // Parts of 0 or less (date) or below 0 (time) leave the field empty.
    void WriteField(Field field, int value);
    void AdjustSize();
    void Recolour();
    void ShowFocus(bool focused);

    bool canBeEmpty_ = false;
    TDataType type_ = dtDate;
    std::array<QLabel*, 6> fields_{};
};

}  // namespace fp::ops
