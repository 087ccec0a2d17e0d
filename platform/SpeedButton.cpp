/*
 * Builds a checkable tool button that never takes keyboard focus. It paints through the style as
 * usual, but when checked it puts the highlight colours in place of the option's button colours.
 */
#include "platform/SpeedButton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
}

void TSpeedButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    if (isChecked()) {
        // A pressed look that only shades the button's own colour nearly
        // vanishes in a dark palette.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            // Only the option's copy of the palette changes, so the widget's own palette is left
            // untouched for the next paint.
            option.palette.setColor(group, QPalette::Button, palette().color(group, QPalette::Highlight));
            option.palette.setColor(group, QPalette::ButtonText, palette().color(group, QPalette::HighlightedText));
        }
    }
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}
