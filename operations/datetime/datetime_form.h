#pragma once

#include <QDialog>
#include <array>

class QAbstractButton;
class QLabel;
class QTabWidget;
class QToolButton;

namespace fp::ops {

class CellPage;

// The selector's pop-up picker: the value is chosen by clicks only, a year, a month and a day,
// then hour, minute and second. Every choice is reported at once through the *Chosen signals.
// Closing decides the result: Accepted when the choice is complete for the type, else
// Rejected.
class TDateTimeForm : public QDialog {
    Q_OBJECT
public:
    enum PickerType { kPickDate = 0, kPickTime = 1, kPickDateTime = 2 };
    enum Page { Years, Months, Days, Hours, Minutes, Seconds };

    explicit TDateTimeForm(QWidget* parent = nullptr);

    void SetPickerType(int type);
    // -1 chooses nothing.
    void SetPickerValue(double value);
    // -1 while the choice is incomplete.
    double PickerValue() const;
    void ShowClearButton(bool visible);
    void ShowTextPanel(bool visible);

    bool IsChoiceComplete() const;
    // "Wyzeruj" was pressed while the form was open.
    bool WasCleared() const { return cleared_; }

    void done(int result) override;

signals:
    void yearChosen(int year);
    void monthChosen(int month);
    void dayChosen(int day);
    void hourChosen(int hour);
    void minuteChosen(int minute);
    void secondChosen(int second);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildPages();
    void BuildButtonPage(Page page, int rows, int columns, int firstTag,
                         const QStringList& captions);
    void BuildDaysPage();
    QToolButton* MakeChoiceButton(Page page, int tag, const QString& caption);
    void MarkButton(Page page, int value);
    void Choose(Page page, int value);
    void SwitchTo(Page page);
    void CalendarCurrentChanged(int index);
    void CalendarChange();
    void BuildDaysGrid();
    void RefreshText();
    void UpdateOk();
    bool IsDateValid() const;
    bool IsTimeValid() const;

    void OKClick();
    void ClearClick();
    void SetNowClick();

    int type_ = kPickDateTime;
    int year_ = -1, month_ = -1, day_ = -1;
    int hour_ = -1, minute_ = -1, second_ = -1, msec_ = 0;
    double minimum_;
    double maximum_;
    bool cleared_ = false;
    bool switching_ = false;  // a page switch of the program's own, not the user's
    int shownPage_ = 0;
    int dataPanelHeight_ = 0;

    QLabel* dataPanel_;
    QTabWidget* calendar_;
    std::array<CellPage*, 6> pages_{};
    std::array<QLabel*, 7> dayHeaders_{};
    std::array<QToolButton*, 31> dayButtons_{};
    QToolButton* ok_;
    QToolButton* clear_;
    QToolButton* setNow_;
};

}  // namespace fp::ops
