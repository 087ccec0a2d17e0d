#include "platform/StatusBar.h"

#include "platform/StatusPanel.h"

#include <QResizeEvent>

namespace {
constexpr int PanelGap = 2;
constexpr int BarHeight = 19;
} // namespace

TStatusBar::TStatusBar(const std::vector<int>& panelWidths, QWidget* parent) : QWidget(parent)
{
    for (std::size_t i = 0; i < panelWidths.size(); ++i) {
        auto* panel = new TStatusPanel(this);
        panel->setObjectName(QString("Panel%1").arg(i));
        panel->setFixedWidth(panelWidths[i]);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panels_.push_back(panel);
    }
    setFixedHeight(BarHeight);
    PlacePanels();
}

// Panels keep their widths side by side from the left; in a narrow bar the
// last ones are cut off at its right edge instead of sliding over each other.
void TStatusBar::PlacePanels()
{
    int x = 0;
    for (QLabel* panel : panels_) {
        panel->setGeometry(x, 1, panel->width(), height() - 2);
        x += panel->width() + PanelGap;
    }
}

void TStatusBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlacePanels();
}

std::string TStatusBar::PanelText(int panel) const
{
    return panels_.at(std::size_t(panel))->text().toStdString();
}

void TStatusBar::SetPanelText(int panel, const std::string& text)
{
    panels_.at(std::size_t(panel))->setText(QString::fromStdString(text));
}

std::string TStatusBar::Hint() const
{
    return toolTip().toStdString();
}

void TStatusBar::SetHint(const std::string& hint)
{
    setToolTip(QString::fromStdString(hint));
}
