#pragma once
// Shows a core report table in a table widget: texts, alignment, bold,
// colours, spans and widths in characters of the grid's font.

class QTableWidget;

namespace vkr {
struct ReportTable;
}

namespace vkr::ui {

void showReport(QTableWidget& grid, const ReportTable& table);

} // namespace vkr::ui
