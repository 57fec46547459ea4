// A panel in the manner of the designed windows' panels: a face with an optional
// single-line border, an outer bevel, a gap of BorderWidth pixels and an inner
// bevel. The graph control is built on it, and the chart page uses it
// for ICPanel and Panel2.
#pragma once

#include <QWidget>

#include <cstdint>

class QPainter;

enum class TPanelBevel { None, Lowered, Raised };
enum class TPanelBorder { None, Single };

class TPanel : public QWidget {
    Q_OBJECT

public:
    explicit TPanel(QWidget* parent = nullptr);

    // Frame properties; a write that changes the value requests a repaint.
    // Initial values: outer bevel raised, inner none, bevel width 1, border width 0,
    // no border line.
    TPanelBevel BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TPanelBevel value);
    TPanelBevel BevelInner() const { return bevelInner_; }
    void SetBevelInner(TPanelBevel value);
    int32_t BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int32_t value);
    int32_t BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int32_t value);
    TPanelBorder BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TPanelBorder value);

    // The inset b of the frame: BevelWidth times the bevels that are not None, plus
    // BorderWidth, plus 1 for a single-line border. A layout set on the panel keeps
    // its children inside it (the panel's contents margins follow b).
    int32_t FrameInset() const;

    // Marks the panel for one later repaint (QWidget::update) and counts the
    // request, so that tests can see which writes ask for a repaint.
    void RequestRepaint();
    int RepaintRequestCount() const { return repaintRequests_; }
    void ResetRepaintRequestCount() { repaintRequests_ = 0; }

    // Draws the whole panel into a painter whose device has the panel's size, in
    // the panel's own coordinates. paintEvent calls it; tests call it on a QImage.
    virtual void Paint(QPainter& painter);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    // The panel's own drawing: its face, border line and bevels.
    void PaintPanel(QPainter& painter) const;
    // false when the panel has been disabled or hidden itself (the states of its
    // own Enabled and Visible, not those inherited from a parent).
    bool IsShownAndEnabled() const;

private:
    void FrameChanged();

    TPanelBevel bevelOuter_ = TPanelBevel::Raised;
    TPanelBevel bevelInner_ = TPanelBevel::None;
    int32_t bevelWidth_ = 1;
    int32_t borderWidth_ = 0;
    TPanelBorder borderStyle_ = TPanelBorder::None;
    int repaintRequests_ = 0;
};
