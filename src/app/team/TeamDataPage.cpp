/*
 * Builds the page with a team's franchise data and statistics and moves their values between a
 * TeamForm and the controls. Text boxes go through the binder, while the two colour lists and the
 * division list are read and written here by hand. The build functions also record the boxes in
 * layoutOrder_, which later becomes the Tab order once the window hands over its code selector.
 * Colour changes repaint the city box, and edits are reported through changed(). While no team is
 * selected, an event filter answers focus on a box by asking for the team selector instead.
 */
#include "TeamDataPage.h"

#include "common/WinColourQt.h"

#include "common/FocusChild.h"
#include "common/FormBinder.h"
#include "common/TabChain.h"
#include "team/TeamControls.h"
#include "team/TeamFieldRules.h"
#include "common/WinColour.h"
#include "team/TeamColours.h"
#include "team/TeamControls.h"
#include "team/TeamForm.h"
#include "common/TeamRecord.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vkr::ui {

namespace {

// The characters a city holds: its record field less the closing NUL.
constexpr int CityChars = static_cast<int>(vkr::TeamRecord::CityWidth) - 1;

// Column captions of the two season rows, parallel to StatBoxSuffixes.
const char* const StatCaptions[14] = {"GP",  "W",   "L",       "T",       "Pts",    "GF",     "GA",
                                      "PPA", "PPG", "Opp PPA", "Opp PPG", "PP Min", "SH Min", "Tot PIM"};


QLabel* caption(const QString& text, QWidget* buddy = nullptr)
{
    auto* l = new QLabel(text);
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

QLabel* heading(const QString& text)
{
    auto* l = new QLabel(text);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    return l;
}

// Both lists start at entry 0 of vkr::TeamColours, so an index means the same colour in either
// one, and count must not exceed that table. The colour value travels as item data for
// showCityColours().
QComboBox* colourList(const char* name, int count)
{
    auto* list = new QComboBox;
    list->setObjectName(name);
    for (int i = 0; i < count; ++i)
        list->addItem(vkr::TeamColours[i].name, QVariant::fromValue(vkr::TeamColours[i].value));
    // QComboBox selects its first item as soon as one is added, so the selection is taken back
    // after filling.
    list->setCurrentIndex(-1);
    return list;
}

// The list's index as the form holds it; a value the list cannot show
// selects nothing.
void selectIndex(QComboBox* list, int index)
{
    // The highest index accepted is count() - 1, so on an empty list even 0 selects nothing.
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

} // namespace

// The binder must exist before the build functions run, and buildFranchise() must come before
// buildStatistics(), because the first assigns layoutOrder_ and the second appends to it. The
// event filters need both frames in place, since findChildren() sees just the widgets that are
// already below the page. The signals are connected after building, so setting up the lists
// reports no edit; the colours are therefore shown once by hand at the end.
TeamDataPage::TeamDataPage(QWidget* parent) : QWidget(parent), boxes_(new vkr::ui::FormBinder(this, vkr::teamFieldTable(), vkr::recomputeAfterChange))
{
    auto* top = new QHBoxLayout;
    top->addWidget(buildFranchise());
    top->addStretch(1);
    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addWidget(buildStatistics());
    page->addStretch(1);

    // Before the window places its code list, so that list is not watched.
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))
            w->installEventFilter(this);

    connect(boxes_, &vkr::ui::FormBinder::changed, this, &TeamDataPage::changed);
    for (QComboBox* list : {cmbForeColor_, cmbBackColor_})
        connect(list, &QComboBox::currentIndexChanged, this, [this] {
            showCityColours();
            emit changed();
        });
    connect(cmbDivision_, &QComboBox::currentIndexChanged, this, &TeamDataPage::changed);
    showCityColours();
}

// Fields start at grid row 1; row 0 stays free for the code selector that placeCodeSelector()
// adds.
QGroupBox* TeamDataPage::buildFranchise()
{
    fraFranchise_ = new QGroupBox("Franchise", this);
    fraFranchise_->setObjectName("fraFranchise");
    auto* g = franchiseGrid_ = new QGridLayout(fraFranchise_);

    txtCity_ = boxes_->text("txtCity");
    QFont bold = txtCity_->font();
    bold.setBold(true);
    // A city holds 20 characters (more than the box lets the user type): the
    // box shows all 20 in its bold face, of the widest letter too.
    vkr::ui::FormBinder::setFontAndFit(txtCity_, bold, QString(CityChars, QLatin1Char('W')));
    QLineEdit* nickname = boxes_->text("txtNickname", 14);
    QLineEdit* homeIce = boxes_->text("txtHomeIce");
    QLineEdit* rinkLen = boxes_->text("txtRinkLen");

    cmbForeColor_ = colourList("cmbForeColor", vkr::ForeColorCount);
    cmbBackColor_ = colourList("cmbBackColor", vkr::BackColorCount);
    cmbDivision_ = new QComboBox;
    cmbDivision_->setObjectName("cmbDivision");
    // The list is empty until setDivisions() runs, so a minimum length gives it a usable width
    // from the start.
    cmbDivision_->setMinimumContentsLength(16);

    g->addWidget(caption("City:", txtCity_), 1, 0);
    g->addWidget(txtCity_, 1, 1);
    g->addWidget(caption("Nickname:", nickname), 2, 0);
    g->addWidget(nickname, 2, 1);
    g->addWidget(caption("Home Ice:", homeIce), 3, 0);
    // Home Ice spans columns 1 to 3, across the gap and under the right-hand captions, which use
    // rows 1 and 2.
    g->addWidget(homeIce, 3, 1, 1, 3);
    g->addWidget(caption("Rink Length:", rinkLen), 4, 0);
    g->addWidget(rinkLen, 4, 1);

    g->setColumnMinimumWidth(2, 16);
    g->addWidget(caption("Colors:", cmbForeColor_), 1, 3);
    auto* colours = new QHBoxLayout;
    colours->addWidget(cmbForeColor_);
    colours->addWidget(cmbBackColor_);
    g->addLayout(colours, 1, 4);
    g->addWidget(caption("Division:", cmbDivision_), 2, 3);
    g->addWidget(cmbDivision_, 2, 4);
    g->setColumnStretch(5, 1);
    // Reading order across the frame, row by row, rather than creation order. This assignment
    // replaces the list, so boxes recorded earlier would be lost from the Tab order.
    layoutOrder_ = {txtCity_, cmbForeColor_, cmbBackColor_, nickname, cmbDivision_, homeIce, rinkLen};
    return fraFranchise_;
}

QGroupBox* TeamDataPage::buildStatistics()
{
    fraTeamStats_ = new QGroupBox("Statistics", this);
    fraTeamStats_->setObjectName("fraTeamStats");
    auto* frame = new QVBoxLayout(fraTeamStats_);

    // The two season rows: "Real:" (real-life season) and "VESK:" (league play).
    auto* season = new QGridLayout;
    season->setHorizontalSpacing(4);
    for (int c = 0; c < 14; ++c)
        season->addWidget(heading(StatCaptions[c]), 0, c + 1);
    const std::pair<const char*, const char*> rows[] = {{"Real:", "txtR"}, {"VESK:", "txtL"}};
    for (int r = 0; r < 2; ++r) {
        season->addWidget(caption(rows[r].first), r + 1, 0);
        for (int c = 0; c < 14; ++c) {
            // The name is the row prefix plus the column's suffix: "txtL" with "GP" makes txtLGP,
            // the name leagueGamesText() looks up. Captions and suffixes must therefore keep the
            // same order.
            QLineEdit* box = boxes_->text(std::string(rows[r].second) + vkr::StatBoxSuffixes[c]);
            season->addWidget(box, r + 1, c + 1, Qt::AlignHCenter);
            layoutOrder_.push_back(box);
        }
    }
    season->setColumnStretch(15, 1);
    frame->addLayout(season);

    // Situational records: "After 2" heads the leading, trailing and tied rows.
    auto* records = new QGridLayout;
    records->setHorizontalSpacing(4);
    for (int c = 0; c < 3; ++c)
        records->addWidget(heading(QString("WLT").at(c)), 0, c + 1);
    const std::pair<const char*, const char*> recordRows[] = {
        {"Home:", "txtHome"},        {"Road:", "txtRoad"},          {"Division:", "txtDiv"}, {"OT:", "txtOT"},
        {"Leading:", "txtLead2"},   {"Trailing:", "txtTrail2"}, {"Tied:", "txtTied2"}};
    // Home to OT take rows 1 to 4. The "After 2" heading then takes row 5 and moves the counter
    // on, so Leading, Trailing and Tied land in rows 6 to 8.
    int row = 1;
    for (const auto& [label, prefix] : recordRows) {
        if (std::string_view(prefix) == "txtLead2")
            records->addWidget(caption("After 2"), row++, 0);
        records->addWidget(caption(label), row, 0, Qt::AlignRight);
        int c = 1;
        for (const char* col : {"W", "L", "T"}) {
            const std::string name = std::string(prefix) + col;
            // The Road and Tied rows ask for a width of three characters, while the other rows
            // pass 0 and leave the width to the binder.
            const bool computed = std::string_view(prefix) == "txtRoad" || std::string_view(prefix) == "txtTied2";
            QLineEdit* box = boxes_->text(name, computed ? 3 : 0);
            records->addWidget(box, row, c++);
            layoutOrder_.push_back(box);
        }
        ++row;
    }

    // Last games and streaks.
    auto* recent = new QGridLayout;
    QLineEdit* last10 = boxes_->text("txtLast10");
    recent->addWidget(caption("Last 10:", last10), 0, 0);
    recent->addWidget(last10, 0, 1);
    recent->addWidget(caption("Winning Streaks"), 1, 0, 1, 2);
    QLineEdit* current = boxes_->text("txtStreakCurr");
    QLineEdit* longest = boxes_->text("txtStreakLong");
    recent->addWidget(caption("Current:", current), 2, 0, Qt::AlignRight);
    recent->addWidget(current, 2, 1);
    recent->addWidget(caption("Long:", longest), 3, 0, Qt::AlignRight);
    recent->addWidget(longest, 3, 1);
    recent->setRowStretch(4, 1);
    // Added after the record boxes, so Tab goes through the records before it reaches this block.
    layoutOrder_.insert(layoutOrder_.end(), {last10, current, longest});

    auto* lower = new QHBoxLayout;
    lower->addLayout(records);
    lower->addSpacing(32);
    lower->addLayout(recent);
    lower->addStretch(1);
    frame->addLayout(lower);
    return fraTeamStats_;
}

// Puts the window's selector into the free row 0 and makes it the first stop of the Tab order,
// ahead of the recorded boxes. The layout makes the selector a child of the Franchise frame, so
// setFramesEnabled() affects it too. Meant for one call, as a second would add another caption to
// the same cell.
void TeamDataPage::placeCodeSelector(QWidget* cmbCode)
{
    franchiseGrid_->addWidget(caption("Code:", cmbCode), 0, 0);
    franchiseGrid_->addWidget(cmbCode, 0, 1);
    std::vector<QWidget*> order{cmbCode};
    order.insert(order.end(), layoutOrder_.begin(), layoutOrder_.end());
    chainTabOrder(order);
}

void TeamDataPage::showCityColours()
{
    QPalette p = txtCity_->palette();
    const QVariant fore = cmbForeColor_->currentData();
    const QVariant back = cmbBackColor_->currentData();
    // With no selection currentData() is an invalid QVariant, and the default colour is used.
    // Testing isValid() rather than the number keeps a colour whose value is 0 from being taken
    // for no choice.
    p.setColor(QPalette::Text, vkr::ui::toQColor(fore.isValid() ? fore.toUInt() : vkr::NoForeColor));
    p.setColor(QPalette::Base, vkr::ui::toQColor(back.isValid() ? back.toUInt() : vkr::NoBackColor));
    txtCity_->setPalette(p);
}

// Colours are held in the form as list indexes, but the division as its item data, so the two are
// restored differently. An empty division text means no selection. With four divisions, 3 selects
// index 2, and 9 is not found and selects index 4, "(None)". setDivisions() must have run first,
// because on an empty list count() - 1 is -1 and the division is not shown.
void TeamDataPage::fill(const vkr::TeamForm& form)
{
    boxes_->fill(form);
    selectIndex(cmbForeColor_, form.listValue("cmbForeColor", -1));
    selectIndex(cmbBackColor_, form.listValue("cmbBackColor", -1));
    if (form.text("cmbDivision").empty()) {
        cmbDivision_->setCurrentIndex(-1);
    } else {
        // A division the list does not hold shows as "(None)", the last entry.
        const int i = cmbDivision_->findData(form.listValue("cmbDivision", 0));
        cmbDivision_->setCurrentIndex(i >= 0 ? i : cmbDivision_->count() - 1);
    }
}

// Mirrors fill(): no colour is written as -1, no division as an empty text, and "(None)" as 0. The
// last two must stay distinct, as fill() shows them differently.
vkr::TeamForm TeamDataPage::collect() const
{
    vkr::TeamForm form;
    boxes_->collect(form);
    form.setText("cmbForeColor", std::to_string(cmbForeColor_->currentIndex()));
    form.setText("cmbBackColor", std::to_string(cmbBackColor_->currentIndex()));
    form.setText("cmbDivision",
                 cmbDivision_->currentIndex() < 0 ? std::string() : std::to_string(cmbDivision_->currentData().toInt()));
    return form;
}

void TeamDataPage::clear()
{
    // Deselecting a colour also runs showCityColours() through its signal, so the city box returns
    // to the default colours.
    for (QComboBox* list : {cmbForeColor_, cmbBackColor_, cmbDivision_})
        list->setCurrentIndex(-1);
    boxes_->clearTexts();
}

QWidget* TeamDataPage::control(const QString& name) const { return findChild<QWidget*>(name); }

bool TeamDataPage::focusControl(const QString& name) { return focusChild(*this, name); }

// Division k carries the number k as item data, and "(None)" carries 0 and must stay last, since
// fill() falls back to the last entry. Refilling moves the current index, which emits changed()
// and leaves the first entry selected, so the team's division has to be set again afterwards.
void TeamDataPage::setDivisions(const QStringList& names)
{
    cmbDivision_->clear();
    for (int k = 1; k <= names.size(); ++k)
        cmbDivision_->addItem(names[k - 1], k);
    cmbDivision_->addItem("(None)", 0);
}

// The numbers come in list order: after setDivisions() with four names the result is 1, 2, 3, 4,
// 0.
std::vector<int> TeamDataPage::divisionItemData() const
{
    std::vector<int> data;
    for (int i = 0; i < cmbDivision_->count(); ++i)
        data.push_back(cmbDivision_->itemData(i).toInt());
    return data;
}

// Stores the flag alone; eventFilter() reads it the next time a watched box gains the focus.
void TeamDataPage::setTeamSelected(bool selected) { teamSelected_ = selected; }

void TeamDataPage::setFramesEnabled(bool enabled)
{
    fraFranchise_->setEnabled(enabled);
    fraTeamStats_->setEnabled(enabled);
}

// The base class call lets the event through, so the box still handles its own FocusIn after the
// signal. The code selector is not watched, so moving the focus there does not raise the request
// again.
bool TeamDataPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && !teamSelected_)
        emit teamSelectorFocusRequested();
    return QWidget::eventFilter(watched, event);
}

QString TeamDataPage::cityText() const { return txtCity_->text(); }

// Finds the box by its built name and gives an empty text when there is none, so callers need no
// null test.
QString TeamDataPage::leagueGamesText() const
{
    const auto* box = findChild<QLineEdit*>("txtLGP");
    return box ? box->text() : QString();
}

} // namespace vkr::ui
