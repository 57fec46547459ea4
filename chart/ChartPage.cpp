#include "ChartPage.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

#include "AreaChart.h"
#include "ChartReading.h"
#include "accessibility/Announcements.h"
#include "platform/Fonts.h"

namespace {

// The drop-down list of PakCombo draws its items 16 pixels high.
class TFixedHeightDelegate : public QStyledItemDelegate {
public:
    TFixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

// A label at its design place, sized to its text.
QLabel* PlacedLabel(const QString& text, int x, int y, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QSpinBox* PlacedSpin(const QRect& geometry, QWidget* parent)
{
    auto* spin = new QSpinBox(parent);
    spin->setRange(INT_MIN, INT_MAX); // no lower and no upper limit
    spin->setValue(0);
    spin->setGeometry(geometry);
    return spin;
}

} // namespace

TChartPage::TChartPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ChartPage"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    // ---- ICPanel: the inputs, docked at the top.
    ICPanel = new TPanel(this);
    ICPanel->setObjectName(QStringLiteral("ICPanel"));
    ICPanel->setFixedHeight(41);
    ICPanel->setAccessibleName(QStringLiteral("Данные графика"));
    page->addWidget(ICPanel);

    Label1 = PlacedLabel(QStringLiteral("Число ИС:"), 10, 13, ICPanel);
    Label1->setObjectName(QStringLiteral("Label1"));
    YSpin = PlacedSpin(QRect(88, 8, 41, 26), ICPanel);
    YSpin->setObjectName(QStringLiteral("YSpin"));
    // A screen reader says the label before the name: the name goes on from it.
    YSpin->setAccessibleName(QStringLiteral("по оси Y"));
    Label1->setBuddy(YSpin);

    Label2 = PlacedLabel(QStringLiteral("Х"), 142, 13, ICPanel); // Cyrillic Ha, a times sign
    Label2->setObjectName(QStringLiteral("Label2"));
    XSpin = PlacedSpin(QRect(160, 8, 41, 26), ICPanel);
    XSpin->setObjectName(QStringLiteral("XSpin"));
    XSpin->setAccessibleName(QStringLiteral("по оси X"));
    Label2->setBuddy(XSpin);

    Label3 = PlacedLabel(QStringLiteral("Типы корпусов:"), 232, 13, ICPanel);
    Label3->setObjectName(QStringLiteral("Label3"));
    PakCombo = new QComboBox(ICPanel);
    PakCombo->setObjectName(QStringLiteral("PakCombo"));
    PakCombo->setEditable(false); // pick only
    PakCombo->setFont(DesignFont(u"Arial Cyr", 13));
    PakCombo->setItemDelegate(new TFixedHeightDelegate(16, PakCombo));
    PakCombo->addItems(PackagePairItems());
    PakCombo->setCurrentIndex(-1); // no item chosen at start
    // Designed 170 wide, which cuts the chosen pair short at the fonts in use:
    // the closed field widens to the longest item. Nothing stands to its right.
    PakCombo->setGeometry(346, 9, std::max(170, PakCombo->sizeHint().width()), 24);
    PakCombo->setAccessibleName(QStringLiteral("Типы корпусов:"));
    Label3->setBuddy(PakCombo);

    setTabOrder(YSpin, XSpin);
    setTabOrder(XSpin, PakCombo);
    SayChoiceChanges(*PakCombo);
    ICPanel->setVisible(false);

    // ---- Panel2 with the graph.
    Panel2 = new TPanel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->SetBevelOuter(TPanelBevel::None);
    Panel2->SetBorderWidth(15);
    Panel2->setAccessibleName(QStringLiteral("График"));
    page->addWidget(Panel2, 1);
    auto* inside = new QVBoxLayout(Panel2); // within Panel2's frame (its contents margins)
    inside->setContentsMargins(0, 0, 0, 0);

    ICGraph = new TPnGraph(Panel2);
    ICGraph->setObjectName(QStringLiteral("ICGraph"));
    ICGraph->SetBevelInner(TPanelBevel::Lowered);
    ICGraph->SetBorderWidth(10);
    ICGraph->setFont(DesignFont(u"Arial Cyr", 13));
    ICGraph->setToolTip(QStringLiteral("Выберите в верхней части окна типы корпусов\r\nдля построения графика")
                            .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    ICGraph->setAccessibleName(QStringLiteral("График площади платы от числа выводов"));
    // Reached by Tab after the pair, so that its summary can be heard.
    ICGraph->setFocusPolicy(Qt::TabFocus);
    ICGraph->SetMaxX(30);
    ICGraph->SetStepX(2);
    ICGraph->SetMaxY(1);
    ICGraph->SetStepY(0.1L);
    ICGraph->SetPrecisionY(1);
    ICGraph->SetLabelX(QStringLiteral("Nвыв"));
    ICGraph->SetLabelY(QStringLiteral("S, дм2"));
    ICGraph->SetDrawGrid(true);
    ICGraph->SetGridColor(QColor(128, 128, 128));
    inside->addWidget(ICGraph);
    ICGraph->setVisible(false);

    connect(PakCombo, &QComboBox::activated, this, [this](int) { emit PakComboChanged(); });
}

void TChartPage::ShowResultControls()
{
    ICPanel->setVisible(true);
    ICGraph->setVisible(true);
}

int32_t TChartPage::SpinValue(const QSpinBox& spin)
{
    bool ok = false;
    const int value = spin.cleanText().trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

void TChartPage::RefreshChart(bool resultsReady)
{
    // 2. Nothing while there are no results or no pair is chosen.
    if (!resultsReady || PakCombo->currentIndex() < 0)
        return;
    // 3. The pair of the item. 4. The chart arrays, with the counts as they are now.
    shown_ = {PakCombo->currentText(), SpinValue(*YSpin), SpinValue(*XSpin)};
    const TPackagePair pair = PackagePairOfItem(shown_.pairItem);
    const TChartPointCounts counts = FillChartArrays(pair, shown_.nX, shown_.nY);
    // 5 to 9. Series, ranges, step, repaint.
    ShowAreaChart(*ICGraph, pair, counts);
    ICGraph->setAccessibleDescription(ChartSummary(shown_.pairItem, shown_.nY, shown_.nX, *ICGraph));
}
