#include "FocusFrames.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace {

// One logical pixel, so two device pixels on a screen of double density.
void DrawFrame(QPainter& painter, const QRect& rect, const QColor& colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colour, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

} // namespace

void TFocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
    if (element == PE_FrameFocusRect) {
        // Inside the rectangle, where a cell's grid lines do not cover it.
        const bool onSelection = option->state & State_Selected;
        DrawFrame(*painter, option->rect.adjusted(1, 1, -1, -1),
                  option->palette.color(onSelection ? QPalette::HighlightedText : QPalette::Text));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_Frame && (option->state & State_HasFocus) && qobject_cast<const QAbstractScrollArea*>(widget))
        DrawFrame(*painter, option->rect, option->palette.color(QPalette::Highlight));
}

void TFocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!(option->state & State_HasFocus))
        return;
    QStyleOptionFocusRect frame;
    frame.QStyleOption::operator=(*option);
    // The current tab counts as selected; the frame stays in the text colour.
    frame.state &= ~State_Selected;
    if (element == CE_PushButton)
        frame.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
    else if (element == CE_TabBarTab)
        frame.rect = option->rect.adjusted(2, 2, -2, -2);
    else
        return;
    drawPrimitive(PE_FrameFocusRect, &frame, painter, widget);
}

// A list shows its focus outline as though the focus had come by Tab.
void TFocusFrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                          QPainter* painter, const QWidget* widget) const
{
    const auto* list = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || !list || !(option->state & State_HasFocus)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionComboBox focused = *list;
    focused.state |= State_KeyboardFocusChange;
    QProxyStyle::drawComplexControl(control, &focused, painter, widget);
}

void InstallFocusFrames()
{
    QApplication::setStyle(new TFocusFrameStyle(QApplication::style()->name()));
}
