// The focus frame of the desktop's style, made plain to see and shown from the
// start, not only after the first Tab (or never, once the toolkit has reset its
// flag for keyboard focus): a solid line in the text colour around a
// focused button's caption, the current tab and the current table cell (in the
// highlighted text colour on a selected cell), and a frame in the highlight
// colour around a focused table or text area, as the fields have one. A student
// working with the keys must always see where they go.
#pragma once

#include <QProxyStyle>

class TFocusFrameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

// Once, after QApplication exists and before any window.
void InstallFocusFrames();
