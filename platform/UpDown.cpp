/*
 * Builds a pair of auto-repeating arrow buttons in a vertical layout, bound to a line edit. Each
 * step first reads the field's number into the position, clamped to the range. It then adds or
 * subtracts the increment and writes the clamped result back. The up and down arrow keys pressed
 * in the field take the same path through an event filter.
 */
#include "platform/UpDown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

TUpDown::TUpDown(QLineEdit* buddy, int min, int max, int increment, int position, QWidget* parent)
    : QWidget(parent), buddy_(buddy), min_(min), max_(max), increment_(increment), position_(position)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_ = new QToolButton(this);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(b);
    }
    up_->setAccessibleName("増やす");
    down_->setAccessibleName("減らす");
    connect(up_, &QToolButton::clicked, this, [this] { StepUp(); });
    connect(down_, &QToolButton::clicked, this, [this] { StepDown(); });
    buddy_->installEventFilter(this);
}

void TUpDown::SetPosition(int position)
{
    // Clamping after the step keeps the result in range: with 0..10, an increment of 3 and 9 in
    // the field, a step up writes 10.
    position_ = std::clamp(position, min_, max_);
    buddy_->setText(QString::number(position_));
}

int TUpDown::PositionFromBuddy()
{
    bool isNumber = false;
    const int typed = buddy_->text().trimmed().toInt(&isNumber);
    // Text that is not a number, such as an empty field, leaves the last position as it was.
    if (isNumber) position_ = std::clamp(typed, min_, max_);
    return position_;
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event)
{
    // The arrow keys in the field step like the buttons.
    if (watched == buddy_ && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up) { StepUp(); return true; }
        if (key == Qt::Key_Down) { StepDown(); return true; }
    }
    return QWidget::eventFilter(watched, event);
}
