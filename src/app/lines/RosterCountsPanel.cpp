/*
 * Lays out a small table of labels, one row per position group and one column per count, and
 * refills it from a RosterCounts. The labels are made once in the constructor and kept in groups_;
 * showCounts() then changes only their texts and colours. Names, groups_ and the list of values in
 * showCounts() are matched by index, so their order must stay the same.
 */
#include "RosterCountsPanel.h"

#include "common/WinColourQt.h"
#include "lines/RosterCounts.h"

#include <QGridLayout>
#include <QLabel>

namespace vkr::ui {

namespace {

struct GroupNames {
    const char* title;
    const char* titleName;
    const char* countName;
};
constexpr std::array<GroupNames, 4> Names = {{
    {"Forwards", "lblForwards", "lblFCount"},
    {"Defensemen", "lblDef", "lblDCount"},
    {"Goalies", "lblGoalies", "lblGCount"},
    {"Total", "lblTotal", "lblTCount"},
}};

// Only the text colour changes; the rest of the label's palette is kept.
void paint(QLabel* label, WinColour c)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, toQColor(c));
    label->setPalette(p);
}

} // namespace

RosterCountsPanel::RosterCountsPanel(QWidget* parent) : QWidget(parent)
{
    QFont tahoma(QStringLiteral("Tahoma"));
    // Only the family changes; the size stays that of the font the panel had.
    tahoma.setPointSizeF(font().pointSizeF());
    setFont(tahoma);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(2);
    const char* columns[3] = {"ACT", "INA", "TOT"};
    for (int c = 0; c < 3; ++c)
        grid->addWidget(new QLabel(QString::fromLatin1(columns[c]), this), 0, c + 1, Qt::AlignRight);
    for (int g = 0; g < 4; ++g) {
        Group& group = groups_[g];
        group.title = new QLabel(QString::fromLatin1(Names[g].title), this);
        group.title->setObjectName(QString::fromLatin1(Names[g].titleName));
        grid->addWidget(group.title, g + 1, 0);
        for (int c = 0; c < 3; ++c) {
            auto* count = new QLabel(this);
            // The column number ends the name, so the Goalies row has lblGCount_0, lblGCount_1 and
            // lblGCount_2.
            count->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(Names[g].countName)).arg(c));
            count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            group.counts[c] = count;
            grid->addWidget(count, g + 1, c + 1);
        }
    }
    // Fills the labels at once, so the panel shows captions before any roster arrives.
    showCounts(RosterCounts{});
}

void RosterCountsPanel::showCounts(const RosterCounts& counts)
{
    const std::array<const GroupCount*, 4> values = {&counts.forwards, &counts.defence, &counts.goalies,
                                                     &counts.total};
    for (int g = 0; g < 4; ++g) {
        const auto captions = values[g]->captions();
        for (int c = 0; c < 3; ++c)
            groups_[g].counts[c]->setText(QString::fromStdString(captions[c]));
        // Colours are set on every call, so a red group goes back to its normal colour once its
        // count allows it. The INA and TOT labels are not coloured.
        paint(groups_[g].title, values[g]->colour);
        paint(groups_[g].counts[0], values[g]->colour);
    }
}

} // namespace vkr::ui
