/*
 * Builds one HTML page as a string from the design tables that the calculation also uses, so the
 * page shows whatever values those tables hold. Each section function turns its table into rows
 * with Row, then joins a heading and introduction from Section to the framed rows from Table.
 * CataloguePage puts the sections between the page's opening and closing markup. Nothing is kept
 * between calls, and the tables are only read.
 */
#include "CataloguePage.h"

#include <QStringList>

#include <initializer_list>
#include <string>

#include "design/Maindef.h"
#include "design/NumberText.h"
#include "design/WizardSteps.h"

namespace {

QString Number(long double value)
{
    return QString::fromStdString(PlainText(value));
}

// fromStdString reads the bytes as UTF-8. Escaping comes last, so that a "<" or "&" in a table
// name shows as text instead of breaking the markup.
QString Name(const std::string& name)
{
    return QString::fromStdString(name).trimmed().toHtmlEscaped();
}

// Cells go in as they are, so a caller must pass text already fit for HTML, as Name gives it. With
// the default tag, the cells "a" and "b" become <tr><td>a</td><td>b</td></tr>.
QString Row(std::initializer_list<QString> cells, const char* tag = "td")
{
    QString row = QStringLiteral("<tr>");
    // Both strings go to one arg call, which fills the places in a single pass: a "%1" inside a
    // cell stays text and is not replaced in turn.
    for (const QString& cell : cells)
        row += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), cell);
    return row + QStringLiteral("</tr>\n");
}

// The headings must stand in the same order and number as the cells of each row; nothing here
// checks that.
QString Table(std::initializer_list<QString> headings, const QString& rows)
{
    return QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n") + Row(headings, "th") + rows +
           QStringLiteral("</table>\n");
}

// The anchor is the target of links ending in "#" and that name, so renaming one breaks such
// links. Title and text are inserted unescaped.
QString Section(const char* anchor, const QString& title, const QString& text)
{
    return QStringLiteral("<h2><a name=\"%1\">%2</a></h2>\n<p>%3</p>\n").arg(QLatin1String(anchor), title, text);
}

// "шаге 3 «Данные ИС»": the wizard's page of that index as its step indicator names it.
QString Step(int page)
{
    // The word is in the prepositional case, so the sentence that takes the result must put "на"
    // before it.
    return QStringLiteral("шаге ") + QString::fromStdString(WizardStepMention(page));
}

QString Packages()
{
    QString rows;
    // This table is listed from its first element, unlike the others below, whose loops start at
    // 1.
    for (const TIcPackage& row : PackageTable)
        rows += Row({Name(row.Name), QString::number(row.Pins), Number(row.SizeX), Number(row.SizeY),
                     Number(row.PitchX), Number(row.PitchY), Number(row.Mass), Number(row.MarginX)});
    return Section("packages", QStringLiteral("Корпуса ИС"),
                   QStringLiteral("Для полей на %1 и краевого поля X1 (X2) на %2. "
                                  "Шаги установки зависят от числа задействованных выводов.")
                       .arg(Step(2), Step(3))) +
           Table({QStringLiteral("Корпус"), QStringLiteral("Выводов"), QStringLiteral("lx, мм"), QStringLiteral("ly, мм"),
                  QStringLiteral("tx, мм"), QStringLiteral("ty, мм"), QStringLiteral("Мис, г"), QStringLiteral("X1, мм")},
                 rows);
}

QString Connectors()
{
    QString rows;
    // Connector types are numbered from 1, so element 0 is passed over.
    for (std::size_t i = 1; i < ConnectorTable.size(); ++i) {
        const TConnector& row = ConnectorTable[i];
        rows += Row({Name(row.Name), Number(row.Mass), Number(row.Length), Number(row.Height), Number(row.Width)});
    }
    return Section("connectors", QStringLiteral("Соединители"),
                   QStringLiteral("Группа «Соединитель» на %1; ширина — это краевое поле Y1.").arg(Step(3))) +
           Table({QStringLiteral("Тип"), QStringLiteral("Масса, г"), QStringLiteral("Длина, мм"),
                  QStringLiteral("Высота, мм"), QStringLiteral("Ширина, мм")},
                 rows);
}

QString ControlElements()
{
    QString rows;
    for (std::size_t i = 1; i < ControlElementTable.size(); ++i) {
        const TControlElement& row = ControlElementTable[i];
        rows += Row({Name(row.Name), Number(row.Mass), Number(row.Height), Number(row.Width)});
    }
    return Section("controls", QStringLiteral("Элементы контроля"),
                   QStringLiteral("Группа «Элемент контроля» на %1; ширина — это краевое поле Y2.").arg(Step(3))) +
           Table({QStringLiteral("Тип"), QStringLiteral("Масса, г"), QStringLiteral("Высота, мм"),
                  QStringLiteral("Ширина, мм")},
                 rows);
}

QString Boards()
{
    QString rows;
    // The printed number is the board's own index in the tables. The size of BoardSizeX bounds the
    // loop, so BoardSizeY must have at least as many elements.
    for (std::size_t i = 1; i < BoardSizeX.size(); ++i)
        rows += Row({QString::number(i), Number(BoardSizeX[i]) + QLatin1Char('x') + Number(BoardSizeY[i])});
    return Section("boards", QStringLiteral("Печатные платы"),
                   QStringLiteral("Стандартные размеры плат, которые перебирает программа, в этом порядке; "
                                  "соединитель ставится вдоль первой («На гориз») или второй («На верт») стороны.")) +
           Table({QStringLiteral("№"), QStringLiteral("Размер ПП, мм")}, rows);
}

QString Housings()
{
    QString rows;
    // One index reads four parallel arrays, which must therefore stay in the same order and be no
    // shorter than HousingNames.
    for (std::size_t i = 1; i < HousingNames.size(); ++i)
        rows += Row({Name(HousingNames[i]), Number(HousingL[i]), Number(HousingH[i]), Number(HousingB[i])});
    return Section("housings", QStringLiteral("Корпуса блоков"),
                   QStringLiteral("Из них программа выбирает корпус блока: наименьший по объёму L·H·B, "
                                  "больший внутренних размеров блока по всем трём измерениям.")) +
           Table({QStringLiteral("Корпус"), QStringLiteral("L, мм"), QStringLiteral("H, мм"), QStringLiteral("B, мм")},
                 rows);
}

} // namespace

QString CataloguePage()
{
    return QStringLiteral("<html><head><meta charset=\"utf-8\"><title>Справочные данные</title></head><body>\n"
                          "<p class=\"nav\"><a href=\"index.html#contents\">Содержание</a> · "
                          "<a href=\"guide.html#page2\">Страницы мастера</a></p>\n"
                          "<h1><a name=\"catalogue\">Справочные данные</a></h1>\n"
                          "<p>Справочник программы: по нему она проверяет длину соединителя, выбирает платы и корпуса "
                          "блока и заполняет вкладку «Справочник». Значения для полей мастера берите отсюда "
                          "(если задание не даёт других).</p>\n") +
           Packages() + Connectors() + ControlElements() + Boards() + Housings() + QStringLiteral("</body></html>\n");
}
