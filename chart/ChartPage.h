// The page "График" of the main window: the inputs of the chart in
// ICPanel (the IC counts nY x nX and the pair of package types) and the graph
// control ICGraph in Panel2. The main window owns the page, calls
// ShowResultControls and RefreshChart, and connects PakComboChanged to its own
// RefreshChart (which calls its ArrangeGrids first, then the page's).
#pragma once

#include <QWidget>

#include <cstdint>

#include "Panel.h"
#include "Pngr.h"

class QComboBox;
class QLabel;
class QSpinBox;

class TChartPage : public QWidget {
    Q_OBJECT

public:
    explicit TChartPage(QWidget* parent = nullptr);

    // The controls of the page.
    TPanel* ICPanel = nullptr; // docked at the top, 41 pixels; hidden until results exist
    QLabel* Label1 = nullptr;  // "Число ИС:"
    QSpinBox* YSpin = nullptr; // nY
    QLabel* Label2 = nullptr;  // "Х"
    QSpinBox* XSpin = nullptr; // nX
    QLabel* Label3 = nullptr;  // "Типы корпусов:"
    QComboBox* PakCombo = nullptr;
    TPanel* Panel2 = nullptr;    // the rest of the page
    TPnGraph* ICGraph = nullptr; // fills Panel2; hidden until results exist

    // Shows ICPanel and ICGraph (BuildTables does so once results exist).
    void ShowResultControls();

    // Steps 2 to 9 of RefreshChart: nothing while results are not ready or no pair
    // is chosen; otherwise fills the store's chart arrays for the chosen pair and
    // the present counts and shows them on ICGraph.
    void RefreshChart(bool resultsReady);

    // What ICGraph shows since RefreshChart last drew: the item of the package
    // pair and the IC counts it was drawn for; an empty item before.
    struct TShownChart {
        QString pairItem;
        int32_t nY = 0;
        int32_t nX = 0;
    };
    const TShownChart& Shown() const { return shown_; }

    // The value of a spin edit as RefreshChart reads it: its text as a whole
    // number; a text that is not one counts as 0.
    static int32_t SpinValue(const QSpinBox& spin);

signals:
    // The user has chosen an item of PakCombo (also the one already chosen).
    void PakComboChanged();

private:
    TShownChart shown_;
};
