#pragma once
// Up-down buttons bound to a text field: a step starts from the field's number
// (clamped to Min..Max; its own position when the field holds none) and writes
// the new position into the field as decimal text, never outside Min..Max;
// typed text is not limited.
#include <QWidget>

class QLineEdit;
class QToolButton;

class TUpDown : public QWidget {
public:
    TUpDown(QLineEdit* buddy, int min, int max, int increment, int position, QWidget* parent = nullptr);

    int Position() const { return position_; }
    void SetPosition(int position); // clamps, then writes into the buddy
    void StepUp() { SetPosition(PositionFromBuddy() + increment_); }
    void StepDown() { SetPosition(PositionFromBuddy() - increment_); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int PositionFromBuddy();

    QLineEdit* buddy_;
    QToolButton* up_;
    QToolButton* down_;
    int min_, max_, increment_, position_;
};
