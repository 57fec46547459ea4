#include "Panel.h"

#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace {

// One bevel of `width` rings, from the outside in: the top row and the left
// column in `topLeft`, the right column and the bottom row in `bottomRight`
// (which owns the top-right and bottom-left corners), as the platform's
// three-dimensional frame does. `rect` shrinks by the rings drawn.
void DrawFrame3D(QPainter& painter, QRect& rect, const QColor& topLeft, const QColor& bottomRight,
                 int32_t width)
{
    // More rings than half the panel would all fall outside what is left.
    const int32_t limit = std::max(rect.width(), rect.height()) / 2 + 1;
    for (int32_t ring = 0; ring < std::min(width, limit); ++ring) {
        if (rect.width() <= 0 || rect.height() <= 0)
            return;
        const int l = rect.left();
        const int t = rect.top();
        const int r = rect.right();  // last column inside
        const int b = rect.bottom(); // last row inside
        painter.fillRect(QRect(QPoint(l, t), QPoint(std::max(l, r - 1), t)), topLeft);
        painter.fillRect(QRect(QPoint(l, t), QPoint(l, std::max(t, b - 1))), topLeft);
        painter.fillRect(QRect(QPoint(r, t), QPoint(r, b)), bottomRight);
        painter.fillRect(QRect(QPoint(l, b), QPoint(r, b)), bottomRight);
        rect.adjust(1, 1, -1, -1);
    }
}

int32_t Bevels(TPanelBevel outer, TPanelBevel inner)
{
    return (outer != TPanelBevel::None ? 1 : 0) + (inner != TPanelBevel::None ? 1 : 0);
}

} // namespace

TPanel::TPanel(QWidget* parent) : QWidget(parent)
{
    FrameChanged();
    repaintRequests_ = 0;
}

void TPanel::SetBevelOuter(TPanelBevel value)
{
    if (value == bevelOuter_)
        return;
    bevelOuter_ = value;
    FrameChanged();
}

void TPanel::SetBevelInner(TPanelBevel value)
{
    if (value == bevelInner_)
        return;
    bevelInner_ = value;
    FrameChanged();
}

void TPanel::SetBevelWidth(int32_t value)
{
    if (value == bevelWidth_)
        return;
    bevelWidth_ = value;
    FrameChanged();
}

void TPanel::SetBorderWidth(int32_t value)
{
    if (value == borderWidth_)
        return;
    borderWidth_ = value;
    FrameChanged();
}

void TPanel::SetBorderStyle(TPanelBorder value)
{
    if (value == borderStyle_)
        return;
    borderStyle_ = value;
    FrameChanged();
}

int32_t TPanel::FrameInset() const
{
    // In 64 bits: a caller may write absurd widths; the result is clamped to int.
    const int64_t inset = int64_t{bevelWidth_} * Bevels(bevelOuter_, bevelInner_) + borderWidth_ +
                          (borderStyle_ == TPanelBorder::Single ? 1 : 0);
    return static_cast<int32_t>(std::clamp<int64_t>(inset, INT32_MIN, INT32_MAX));
}

void TPanel::RequestRepaint()
{
    ++repaintRequests_;
    update();
}

void TPanel::FrameChanged()
{
    // Children laid out in the panel stay inside its frame, as aligned children of
    // the platform's panel do. Negative insets make no sense for margins.
    const int margin = std::clamp(FrameInset(), 0, 1 << 16);
    setContentsMargins(margin, margin, margin, margin);
    RequestRepaint();
}

bool TPanel::IsShownAndEnabled() const
{
    // Own states only: a control that was never shown still counts as visible
    // (it is hidden only once someone hides it).
    const bool hiddenByCaller =
        testAttribute(Qt::WA_WState_ExplicitShowHide) && testAttribute(Qt::WA_WState_Hidden);
    const bool enabled = parentWidget() ? isEnabledTo(parentWidget()) : isEnabled();
    return enabled && !hiddenByCaller;
}

void TPanel::PaintPanel(QPainter& painter) const
{
    QRect rect(0, 0, width(), height());
    const QPalette& pal = palette();
    const QColor face = pal.color(QPalette::Window);
    painter.fillRect(rect, face);
    if (borderStyle_ == TPanelBorder::Single) {
        DrawFrame3D(painter, rect, pal.color(QPalette::Shadow), pal.color(QPalette::Shadow), 1);
    }
    const auto bevel = [&](TPanelBevel kind) {
        if (kind == TPanelBevel::None)
            return;
        const bool raised = kind == TPanelBevel::Raised;
        const QColor light = pal.color(QPalette::Light);
        const QColor dark = pal.color(QPalette::Dark);
        DrawFrame3D(painter, rect, raised ? light : dark, raised ? dark : light, bevelWidth_);
    };
    bevel(bevelOuter_);
    DrawFrame3D(painter, rect, face, face, borderWidth_);
    bevel(bevelInner_);
    // The caption of the designed panels is always empty: nothing more to draw.
}

void TPanel::Paint(QPainter& painter)
{
    PaintPanel(painter);
}

void TPanel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    Paint(painter);
    // Only on the screen: a panel that takes the focus shows where it is.
    if (hasFocus()) {
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.rect = contentsRect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
}

void TPanel::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void TPanel::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}
