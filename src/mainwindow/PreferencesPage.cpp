#include "mainwindow/PreferencesPage.h"

#include "mainwindow/ChooserPresets.h"
#include "mainwindow/PreferenceControls.h"
#include "mainwindow/VariablesGroup.h"
#include "model/DocumentHost.h"
#include "model/db/Variables.h"
#include "platform/Command.h"
#include "platform/Dates.h"
#include "render/PageTextEditor.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>

namespace quillory {

using namespace DatabaseGlobals;

namespace {

const QString kUseArrowKeys = "Use Arrow Keys";
const QString kRowHeight = "Default Report Row Height";

QGroupBox* Group(const QString& title, std::initializer_list<QWidget*> controls)
{
    auto* group = new QGroupBox(title);
    auto* layout = new QVBoxLayout(group);
    layout->setSpacing(4);
    for (QWidget* control : controls)
        layout->addWidget(control);
    return group;
}

} // namespace

PreferencesPage::PreferencesPage(DocumentHost& host)
    : m_host(host),
      m_controls(new PreferenceControls(host, this)),
      m_header(new PageTextEditor(host, PageText::Header)),
      m_footer(new PageTextEditor(host, PageText::Footer))
{
    auto* variables = new VariablesGroup(host);

    auto* content = new QWidget;
    auto* columns = new QHBoxLayout(content);
    columns->setContentsMargins(20, 10, 20, 10);
    columns->setSpacing(16);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    for (QVBoxLayout* column : {left, right}) {
        column->setSpacing(8);
        columns->addLayout(column, 1);
    }
    left->addWidget(DataEntryGroup());
    left->addWidget(PrintingGroup(), 1);
    right->addWidget(WebGroup());
    right->addWidget(ChooserGroup());
    right->addWidget(variables, 1);

    setFrameShape(NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(content);

    ConnectGuarded(m_controls, &PreferenceControls::Stored, this, &PreferencesPage::Announce);
    ConnectGuarded(variables, &VariablesGroup::Removed, this, [this](const QString& variable) {
        Load();
        Announce(variable);
    });
}

void PreferencesPage::Load()
{
    m_controls->Load();
}

void PreferencesPage::SavePrefs()
{
    m_header->Store();
    m_footer->Store();
}

QGroupBox* PreferencesPage::DataEntryGroup()
{
    return Group("Data Entry",
                 {m_controls->CheckBox("cbUseArrowKeys", "Use Arrow Keys", kUseArrowKeys, false),
                  m_controls->CheckBox("cbAddGameDialog", "Show Input Dialog When Adding/Editing Game",
                                       "Add Game Show Dialog", true)});
}

QGroupBox* PreferencesPage::PrintingGroup()
{
    const QDateTime now = QDateTime::currentDateTime();
    QGroupBox* group =
        Group("Reports and Printing",
              {m_controls->CheckBox("cbDisplayReportTitle", "Show Report Names on Reports",
                                    "Display Report Title", true),
               m_controls->CheckBox("cbDisplayReportDate",
                                    "Show Date on Reports (e.g. " + AbbreviatedDate(now.date()) + u')',
                                    "Display Report Date", true),
               m_controls->CheckBox("cbDisplayReportTime",
                                    "Show Time on Reports (e.g. " + ShortTime(now.time()) + u')',
                                    "Display Report Time", true)});

    auto* font = new QHBoxLayout;
    font->setSpacing(8);
    font->addWidget(m_controls->ComboBox("cbPrintTextFont", "Print Text Font",
                                         {{"Arial"}, {"Times New Roman"}, {"Verdana"}}),
                    1);
    font->addWidget(new QLabel("Size:"));
    font->addWidget(
        m_controls->ComboBox("cbPrintTextSize", "Print Text Size", {{"9"}, {"10"}, {"12"}, {"14"}}));

    auto* form = new QFormLayout;
    form->setHorizontalSpacing(8);
    form->addRow("Print Font:", font);
    form->addRow("Row Height:",
                 m_controls->Popup("cbPrintTextSize1", kRowHeight,
                                   {{"Automatic", "-1"}, {"16"}, {"18"}, {"20"}, {"24"}, {"28"}, {"32"}}));

    auto* layout = static_cast<QBoxLayout*>(group->layout());
    layout->addLayout(form);
    layout->addWidget(m_header, 1);
    layout->addWidget(m_footer, 1);
    return group;
}

QGroupBox* PreferencesPage::WebGroup()
{
    return Group("Web Reports", {m_controls->CheckBox("cbSortableTables", "Sortable Tables on Web Reports",
                                                      "Use Sortable Tables", true),
                                 m_controls->CheckBox("cbShowFiles", "Show Files After Creating",
                                                      "Show Files in Finder", true)});
}

QGroupBox* PreferencesPage::ChooserGroup()
{
    using namespace ChooserPresets;

    const auto filter = [this](const QString& name, const QString& variable, const QList<Preset>& presets) {
        QComboBox* box = m_controls->ComboBox(name, variable, presets);
        ConnectGuarded(box, &QComboBox::editTextChanged, this, [=, this](const QString& text) {
            m_controls->Store(variable + " Index", QString::number(box->findText(text)));
        });
        return box;
    };

    auto* group = new QGroupBox("Report Popup Menu Options");
    auto* form = new QFormLayout(group);
    form->setVerticalSpacing(4);
    form->addRow("Player Format:",
                 m_controls->Popup("pmFormatPlayer", "PopupMenu Format Players", kPlayerFormats));
    form->addRow("Player Order:",
                 m_controls->Popup("pmOrderPlayer", "PopupMenu Order Players", kPlayerOrders));
    form->addRow("Player Filter:",
                 filter("pmPlayerWhereClause", "PopupMenu Player Where Clause", kPlayerFilters));
    form->addRow("Game Format:", m_controls->Popup("pmFormatGames", "PopupMenu Format Games", kGameFormats));
    form->addRow("Game Order:", m_controls->Popup("pmOrderGames", "PopupMenu Order Games", kGameOrders));
    form->addRow("Game Filter:", filter("pmGamesWhereClause", "PopupMenu Games Where Clause", kGameFilters));
    return group;
}

void PreferencesPage::Announce(const QString& variable)
{
    if (variable == kUseArrowKeys)
        emit UseArrowsChanged(GetVariableBool(m_host.quilloryDB(), variable, false));
    else if (variable == kRowHeight)
        emit ReportRowHeightChanged(GetVariableInt(m_host.quilloryDB(), variable, -1));
}

} // namespace quillory
